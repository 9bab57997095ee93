/*
 * Carries one pooled coin from its placing through pop-up and landing to its reset. Both ways of
 * preparing it share `Place`, and `PopUp` then sets the clip spinning until `HitAnimation` stops
 * it. `FadeOut` also clears a flag that the later landing reads, and `Reset` sets it again for the
 * next flight.
 */
#include "widgets/coins/coin_reward_item_controller.h"

#include "core/services/event_bus.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr std::string_view SPIN_CLIP = "CoinSpinning";
// The moment of the clip at which the coin shows its face.
constexpr float FACE_SECONDS = 5 / 24.0f;
constexpr float POP_UP_SECONDS = 0.25f;
constexpr float FADE_SECONDS = 0.5f;

}  // namespace

CoinRewardItemController::CoinRewardItemController(Node& node)
    : IPoolable(node), _view(node), _initialSize(node.Size()) {}

void CoinRewardItemController::PrepareForAnimation(Node& parent, Vec2 worldPosition) {
  Place(parent, worldPosition, 0);
  GetNode().SetAsFirstSibling();
}

void CoinRewardItemController::PrepareOnLetter(Node& parent, Vec2 worldPosition, float size) {
  Place(parent, worldPosition, 1);
  GetNode().SetSize(Vec2(size));
}

Tween CoinRewardItemController::PopUp() {
  // A coin on a letter is already at scale 1, so for it this only starts the spin.
  return GetNode().ScaleTo(1, POP_UP_SECONDS).With(Ease::OUT_BACK).OnStart([this] {
    _view.clips->Play(SPIN_CLIP, FACE_SECONDS);
  });
}

void CoinRewardItemController::HitAnimation(bool fireHitEvent) {
  _view.clips->Stop();
  _view.coin->GetNode().SetActive(false);
  // The coin is hidden before this test, so a faded one is put away as well, just without spark or
  // event.
  if (!_particleSystemAllowed) return;
  _view.hitParticles->Play();
  if (fireHitEvent) Fire<CoinHitEvent>();
}

void CoinRewardItemController::FadeOut() {
  _particleSystemAllowed = false;
  _view.coin->Fade(0, FADE_SECONDS);
}

void CoinRewardItemController::Reset() {
  _particleSystemAllowed = true;
  _view.coin->SetAlpha(1);
  _view.coin->GetNode().SetActive(true);
  // A coin that lay on a letter was resized, and would otherwise carry that size into its next
  // use.
  GetNode().SetSize(_initialSize);
  GetNode().SetActive(false);
}

void CoinRewardItemController::Place(Node& parent, Vec2 worldPosition, float scale) {
  Node& node = GetNode();
  node.SetParent(parent);
  node.SetWorldPosition(worldPosition);
  node.SetScale(scale);
  node.SetActive(true);
  _view.clips->Play(SPIN_CLIP, FACE_SECONDS);
  _view.clips->Stop();
}

}  // namespace loramel
