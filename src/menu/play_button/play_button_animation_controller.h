#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "menu/play_button/play_button_look.h"
#include "widgets/effects/button_shine_animation_controller.h"

namespace loramel {

// The look of a button made from "Menu/PlayButton", and the entry with which it pops up after a level.
class PlayButtonAnimationController final : public Component {
 public:
  explicit PlayButtonAnimationController(Node& node) : Component(node), _view(node) {}

  // Rests in that look at once.
  void SetInitialState(const PlayButtonLook& look);
  // Grows from nothing. `onLanded` runs when it has its full size.
  void AnimatePlayButtonIn(const PlayButtonLook& look, Action onLanded, Action onComplete);
  void AnimateDailyPlayButtonIn(Action onComplete);
  // A reward has flown into the button.
  void AnimateButtonShineForClaim() { _view.claimParticleSystem->Play(); }
  // Brings a running entry to its end.
  void OnPlayButtonClicked() { _sequence.Complete(Callbacks::END_ONLY); }

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> holder = Bind("holder");
    Handle<Image> background = Bind("background");
    Handle<Image> glowImage = Bind("glow");
    Handle<Image> strokeImage = Bind("stroke");
    Handle<Node> decoration = Bind("decoration");
    Handle<Image> decorationImage = Bind("decorationImage");
    Handle<Node> border = Bind("border");
    Handle<Node> tab = Bind("tab");
    Handle<Text> tabText = Bind("tabText");
    Handle<ParticleSystem> claimParticleSystem = Bind("claimParticles");
    Handle<ButtonShineAnimationController> shineController = Attach<ButtonShineAnimationController>("background");
  };

  Sequence Pop();
  void InsertOrnaments(const PlayButtonLook& look);
  void Hit();
  // From the moment of the hit.
  Tween RingFade(float seconds);

  Nodes _view;
  Sequence _sequence;
};

}  // namespace loramel
