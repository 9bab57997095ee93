#pragma once

#include "engine/text/text.h"
#include "events/competitive/versus/sequences/versus_effects.h"

namespace loramel {

class CanvasGroup;

// What the result sequence moves. The main popup fills it from its view.
struct VersusResultSequenceProperties {
  bool userWon = false;
  float loserOverlayAlpha = 0.5f;
  Handle<Image> redPenImage;
  Handle<Image> bluePenImage;
  Handle<Node> centerGiftBox;
  Handle<Node> winnerSideRect;
  Handle<Node> loserSideRect;
  Handle<Image> loserSideOverlay;
  Handle<Text> headlineText;
  Handle<CanvasGroup> resultButtonCanvasGroup;
  Handle<Node> buttonRect;
  Handle<ParticleSystem> confettiLeft;
  Handle<ParticleSystem> confettiRight;
};

// Crowns the winner of a finished duel: the pens strike, a won match turns them into the prize, the winner's side
// grows while the loser's shrinks into the shade, the headline lands and the button comes. It pays nothing.
// Dropping the object ends the show where it stands.
class VersusResultSequence final : public Owner {
 public:
  static constexpr float PEN_FADE = 0.25f;
  static constexpr float GIFTBOX_POP = 0.4f;
  static constexpr float PENS_SETTLE = 0.7f;
  static constexpr float SIDE_SCALE = 0.35f;
  static constexpr float WINNER_SCALE = 1.1f;
  static constexpr float LOSER_SCALE = 0.9f;
  static constexpr float OVERLAY_FADE = 0.3f;
  static constexpr float AFTER_SCALE = 0.4f;
  static constexpr float HEADLINE_FADE = 0.3f;
  static constexpr float HEADLINE_FROM = 0.6f;
  static constexpr float AFTER_HEADLINE = 0.35f;
  static constexpr float BUTTON_FADE = 0.25f;
  static constexpr float BUTTON_SCALE = 0.3f;
  static constexpr float BUTTON_FROM = 0.4f;

  explicit VersusResultSequence(VersusResultSequenceProperties properties) : _p(std::move(properties)) {}

  VersusResultSequence& Prepare();
  VersusResultSequence& OnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
  }
  void Animate() { PlayPhasePens(); }

 private:
  void PlayPhasePens();
  void PlayCenterSwap();
  void PlayScalePhase();
  void PlayHeadline();
  void PlayButton();

  VersusResultSequenceProperties _p;
  Action _onComplete;
  VersusPenStrike _pens;
};

}  // namespace loramel
