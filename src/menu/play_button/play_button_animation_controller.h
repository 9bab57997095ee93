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

  // One of the entries below; the kind of the next level picks it, and the look says what it shows.
  using Entry = void (PlayButtonAnimationController::*)(const PlayButtonLook& look, Action onLanded, Action onComplete);

  // Rests in that look at once.
  void SetInitialState(const PlayButtonLook& look);
  // Each grows the button from nothing, flashes it and sends a ring out. `onLanded` runs when the button has its full
  // size, which is when its label changes.
  //
  // For a plain level. A picture on its corner grows beside the button, which lands without waiting for it.
  void AnimatePlayButtonIn(const PlayButtonLook& look, Action onLanded, Action onComplete);
  // For a hard or bonus level: the picture on its corner grows with the button, which lands once both are whole.
  void AnimatePlayButtonInWithExtra(const PlayButtonLook& look, Action onLanded, Action onComplete);
  // For the special kinds: their border grows with the button and its tab stands up as the button flashes; the
  // kind's picture follows. The button strikes once the flash has faded.
  void AnimatePlayButtonWithBorder(const PlayButtonLook& look, Action onLanded, Action onComplete);
  void AnimateDailyPlayButtonIn(Action onComplete);
  // A reward has flown into the button.
  void AnimateButtonShineForClaim() { _view.claimParticleSystem->Play(); }
  // Brings a running entry to its end.
  void OnPlayButtonClicked();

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
  // Sets the border, its tab and the corner picture back for an entry, and answers the one that grows with the button.
  Node* ShrinkOrnaments(const PlayButtonLook& look);
  // From the landing on: the label, the flash, and the strike `strikeAfter` seconds later.
  void Land(float landing, float strikeAfter, Action onLanded, Action onComplete);
  void Hit();
  // From the moment of the hit.
  Tween RingFade(float seconds);

  Nodes _view;
  Sequence _sequence;
  // A plain entry's corner picture, which grows apart from it.
  Tween _decorationGrowth;
};

}  // namespace loramel
