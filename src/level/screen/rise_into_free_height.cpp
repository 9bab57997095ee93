/*
 * Works out the height on each late update from the resting one, so that lifts do not add up.
 */
#include "level/screen/rise_into_free_height.h"

#include "engine/scene/node.h"

namespace loramel {

RiseIntoFreeHeight::RiseIntoFreeHeight(Node& node, Node& mover, float share)
    : Component(node), _mover(&mover), _share(share), _restingY(node.Position().y) {
  SetWantsUpdates(true);
}

void RiseIntoFreeHeight::Fit() {
  if (!_mover || !_mover->Parent()) return;
  const float scale = _mover->Scale().y;
  if (scale <= 0) return;
  const float free = std::max(_mover->Parent()->Height() - _mover->Height() * scale, 0.0f);
  const float below = free * _mover->Pivot().y;
  // Dividing by the scale gives the lift in the mover's own units: 200 free below, a share of 0.25
  // and a scale of 0.5 make 100.
  const float y = _restingY + _share * below / scale;
  if (y != GetNode().Position().y) GetNode().SetY(y);
}

}  // namespace loramel
