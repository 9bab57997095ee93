#pragma once

#include "engine/particles/particle_system.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

struct RibbonProperties {
  std::string text;
  // Once it has rolled up again.
  Action onComplete;
  float onScreenTimeInSeconds = 1;
};

// A banner that unrolls, stays for a set time and rolls up. Its template is "Widgets/Ribbon".
class RibbonScript final : public Component {
 public:
  explicit RibbonScript(Node& node, bool destroyAfterShow = true);

  void ShowRibbon(RibbonProperties properties);
  void HideRibbon();
  // Cuts its time on screen short. Does nothing once it has begun to roll up.
  void SkipToEnd();
  void StopParticles();

 private:
  struct Parts : View {
    using View::View;
    Handle<Text> text = Bind("label");
    Handle<ParticleSystem> particles = Bind("sparkles");
  };

  void OnDisable() override;
  void OnRolledUp();

  Parts _view;
  bool _destroyAfterShow;
  Action _onComplete;
  Tween _hideDelay;
};

}  // namespace loramel
