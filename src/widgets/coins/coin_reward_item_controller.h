#pragma once

#include "core/pools/poolable.h"
#include "engine/clips/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"

namespace loramel {

// One flying coin. It is drawn above every screen and popup, whichever node it flies under.
class CoinRewardItemController final : public IPoolable {
 public:
  explicit CoinRewardItemController(Node& node);

  // Out of sight, until `PopUp`.
  void PrepareForAnimation(Node& parent, Vec2 worldPosition);
  // In full view, lying on a letter.
  void PrepareOnLetter(Node& parent, Vec2 worldPosition, float size);

  Tween PopUp();
  Tween AnimateToInitialSize(float seconds) { return GetNode().Resize(_initialSize, seconds); }
  // Vanishes in a spark.
  void HitAnimation(bool fireHitEvent);
  // The screen is being left: it flies on unseen and lands without spark or sound.
  void FadeOut();

 private:
  struct Parts : View {
    using View::View;
    Handle<ClipPlayer> clips = Bind("");
    Handle<CanvasGroup> coin = Bind("coin");
    Handle<ParticleSystem> hitParticles = Bind("hitParticles");
  };

  void Reset() override;
  void Place(Node& parent, Vec2 worldPosition, float scale);

  Parts _view;
  Vec2 _initialSize;
  bool _particleSystemAllowed = true;
};

}  // namespace loramel
