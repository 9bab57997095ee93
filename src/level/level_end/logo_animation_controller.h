#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

// The invitation to skip stands in the middle of the gap between the finished board, with its list, and the buttons
// below it, rather than on either; where that gap is too low for it, it stands in the row, between the middle buttons.
void PlaceTapToSkipBelowBoard(const Node& boardGroup, const Node& buttons);

// The logo that pops up over a finished board in a shower of petals. It covers the screen until it is disposed of or
// the player taps to skip.
class LogoAnimationController final : public Component {
 public:
  // Makes one under the parent and plays it. `callback` comes near its end, unless a tap has come first.
  static LogoAnimationController& Play(Node& parent, Action callback, Action tapToSkipAction);

  explicit LogoAnimationController(Node& node);

  void DisposeForMenuLoad();

 private:
  struct Nodes : View {
    using View::View;
    Handle<Image> fadeImage = Bind("fadeImage");
    Handle<Node> logoHolderRectTransform = Bind("logoHolder");
    Handle<ParticleSystem> flowerParticleSystem = Bind("flowerParticles");
  };

  void Animate(Action callback, Action tapToSkipAction);
  void AllowTapToSkip(Action tapToSkipAction);

  Nodes _view;
};

}  // namespace loramel
