#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/text/text.h"
#include "events/competitive/versus/sequences/versus_effects.h"
#include "events/competitive/versus/sequences/versus_opponent_reel_controller.h"

namespace loramel {

// What the join sequence moves. The main popup fills it from its view.
struct VersusJoinSequenceProperties {
  Handle<CanvasGroup> inviteButtonsCanvasGroup;
  Handle<CanvasGroup> timerCanvasGroup;
  Handle<Text> bottomInfoText;
  Handle<CanvasGroup> infoTextSmall;
  Handle<CanvasGroup> infoTextBig;
  Handle<Text> opponentFoundText;
  Handle<Text> headlineText;
  Handle<Text> botNameText;
  Handle<Text> userScoreText;
  Handle<Text> botScoreText;
  Handle<Node> mainBgRect;
  float bgMinHeight = 0;
  float bgMaxHeight = 0;
  Handle<Node> redPenRect;
  Handle<Node> bluePenRect;
  Handle<CanvasGroup> progressBarsCanvasGroup;
  Handle<Node> playerProgressBar;
  Handle<Node> opponentProgressBar;
  float progressMinWidth = 0;
  // Used unless the bars stand in a layout, when they meet at the middle of it.
  float progressClashWidth = 0;
  Handle<Image> playerBarShine;
  Handle<Image> opponentBarShine;
  Handle<Image> playerClashGlow;
  Handle<Image> opponentClashGlow;
  Handle<ParticleSystem> clashParticle;
  Handle<VersusOpponentReelController> reel;
  // Rides on the reel as its first cell.
  Handle<Node> opponentQuestionMark;
  int botAvatarId = 0;
  std::string botName;
  std::string findingText;
  std::string opponentFoundLabel;
  std::string startingText;
};

// The show that follows a tap on join: the panel grows, the reel searches for an opponent and stops on it, the pens
// strike, the panel shrinks back, and the two empty score bars clash in the middle. It only moves what it is given;
// the match has begun before it starts. Dropping the object ends the show where it stands.
class VersusJoinSequence final : public Owner {
 public:
  static constexpr float BUTTONS_FADE = 0.35f;
  static constexpr float TIMER_FADE = 0.3f;
  static constexpr float BOTTOM_QUICK_OUT = 0.12f;
  static constexpr float BOTTOM_IN = 0.3f;
  static constexpr float BG_GROW = 0.4f;
  static constexpr float BG_SHRINK = 0.4f;
  static constexpr float INFO_SWAP_AT = 0.2f;
  static constexpr float INFO_SWAP = 0.3f;
  static constexpr float INFO_BIG_OUT = 0.15f;
  static constexpr float FOUND_HOLD = 0.6f;
  static constexpr float OPPONENT_FOUND_FADE = 0.3f;
  static constexpr float OPPONENT_FOUND_SFX_DELAY = 0.15f;
  static constexpr float BOTTOM_OUT = 0.25f;
  static constexpr float PROGRESS_FADE = 0.3f;
  static constexpr float PROGRESS_CLASH = 0.45f;
  static constexpr float CLASH_IMPACT_DELAY = 0.1f;
  static constexpr float CLASH_GLOW_UP = 0.05f;
  static constexpr float CLASH_GLOW_DOWN = 0.15f;
  static constexpr float CLASH_GLOW_PEAK = 0.6f;
  static constexpr float SHINE_AFTER_FLASH = 0.2f;
  static constexpr float SCORE_FADE = 0.25f;
  static constexpr float TIMER_BACK_FADE = 0.3f;
  static constexpr float HEADLINE_FADE = 0.3f;
  static constexpr float END_HOLD = 1.4f;

  explicit VersusJoinSequence(VersusJoinSequenceProperties properties) : _p(std::move(properties)) {}

  VersusJoinSequence& Prepare();
  VersusJoinSequence& OnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
  }
  void Animate() { PlayPhaseA(); }

  // The search: the buttons go, the panel grows and the reel runs.
  void PlayPhaseA();

 private:
  // The reel has stopped on the opponent.
  void PlayPhaseB();
  void PlayMatchupReveal();
  void PlayProgressClash();
  void PlayClashImpact();

  VersusJoinSequenceProperties _p;
  Action _onComplete;
  VersusPenStrike _pens;
};

// Moves a node's height, whatever its anchors.
Tween HeightTo(Node& node, float height, float seconds);
Tween WidthTo(Node& node, float width, float seconds);

}  // namespace loramel
