#pragma once

#include <optional>
#include <string_view>

#include "core/pools/poolable.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

// A ribbon with a word of praise, which pops up over the board, swells and fades.
class CongratsAnimationController final : public IPoolable {
 public:
  static constexpr const char* TEMPLATE = "Level/Board/CongratsRibbon";
  static constexpr int CONGRATS_VARIANT_COUNT = 4;

  explicit CongratsAnimationController(Node& node);

  // With more effects it throws confetti instead of sparkling. The tween ends when the last particle has.
  Tween PlayAnimation(int backgroundIndex, std::string_view message, bool moreEffects);
  // Stands lower where its full swell would reach `ceiling`, a height of the world, or back at its own place.
  void KeepBelow(std::optional<float> ceiling);

 private:
  struct RibbonView : View {
    using View::View;
    Handle<Image> textBgImage = Bind("ribbon");
    Handle<CanvasGroup> fader = Bind("ribbon");
    Handle<Text> text = Bind("title");
    Handle<ParticleSystem> confetti = Bind("confetti");
    Handle<ParticleSystem> lightParticle = Bind("lightParticle");
  };

  void Reset() override { GetNode().SetActive(false); }
  void ApplyVariant(int index);

  RibbonView _view;
  // Where the template puts it.
  float _restY;
};

}  // namespace loramel
