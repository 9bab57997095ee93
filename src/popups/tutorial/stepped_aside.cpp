/*
 * Moves nodes aside and puts them back, working from a list of the places they held before their
 * first step. Step fills that list and Return reads it without emptying it. Release and Settle
 * take the list with them, so whichever of these two runs first leaves nothing for the other.
 */
#include "popups/tutorial/stepped_aside.h"

#include "engine/tween/ease.h"

namespace loramel {

void SteppedAside::Step(Node& node, float worldDy, float scale, float seconds, const Owner& owner) {
  const auto known = std::ranges::find_if(_places, [&node](const Place& place) { return place.node.Get() == &node; });
  const Place from = known != _places.end() ? *known : Place{node, node.Position().y, node.Scale()};
  if (known == _places.end()) _places.push_back(from);
  // Turns the world distance into a local one: under a parent of world scale 0.5, a move of 30
  // becomes a local 60.
  const float parentScale = node.Parent() ? node.Parent()->WorldScale().y : 1;
  if (parentScale <= 0) return;
  node.MoveY(from.y + worldDy / parentScale, seconds).With(Ease::OUT_CUBIC).OwnedBy(owner);
  if (scale != 1) node.ScaleTo(from.scale * scale, seconds).With(Ease::OUT_CUBIC).OwnedBy(owner);
}

void SteppedAside::Return(const Sequence& sequence, float seconds) const {
  for (const Place& place : _places) {
    if (!place.node) continue;
    sequence.Join(place.node->MoveY(place.y, seconds).With(Ease::IN_OUT_CUBIC));
    if (place.node->Scale() != place.scale) {
      sequence.Join(place.node->ScaleTo(place.scale, seconds).With(Ease::IN_OUT_CUBIC));
    }
  }
}

void SteppedAside::Release(float seconds) {
  // Emptying the list first keeps the destructor's Settle from jumping the nodes home while these
  // tweens run.
  for (const Place& place : std::exchange(_places, {})) {
    if (!place.node) continue;
    place.node->MoveY(place.y, seconds).With(Ease::IN_OUT_CUBIC);
    if (place.node->Scale() != place.scale) place.node->ScaleTo(place.scale, seconds).With(Ease::IN_OUT_CUBIC);
  }
}

// The steps' own tweens have ended with their owner, or will be overtaken by this.
void SteppedAside::Settle() {
  for (const Place& place : std::exchange(_places, {})) {
    if (!place.node) continue;
    place.node->SetY(place.y);
    place.node->SetScale(place.scale);
  }
}

}  // namespace loramel
