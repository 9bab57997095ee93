/*
 * Fades, scales and slides the parts of a level's screen in and out as one sequence held in
 * `_motion`. PrepareGameSceneInAnimation puts the parts at their starting values at once,
 * AnimateGameSceneIn tweens them from there to rest, and AnimateGameSceneOut takes them away with
 * the timing in `_exit`. All three kill the running `_motion`, so a new motion never competes with
 * the one before.
 */
#include "level/transitions/game_transition_animations.h"

#include "engine/text/text.h"
#include "level/screen/play_module_creator.h"

namespace loramel {
namespace {

constexpr float AWAY_SCALE = 0.8f;
constexpr float BUTTONS_AWAY_Y = -240;
constexpr float BUTTONS_REST_Y = 10;

constexpr float LONG_FADE_SECONDS = 0.3f;
constexpr float MOVE_SECONDS = 0.25f;
// The buttons and followers start this much late and take MOVE_SECONDS, so 0.05 + 0.25 = 0.3 and
// they land together with the LONG_FADE_SECONDS fades.
constexpr float IN_LAG = 0.05f;

}  // namespace

void GameTransitionAnimations::PrepareGameSceneInAnimation(bool fromEndgame) {
  _motion.Kill();
  _view.fadePanelImage->KillTweens();
  _view.fadePanelImage->SetAlpha(0);
  _view.boardGroupHolderRectTransform->SetScale(AWAY_SCALE);
  for (const auto& node : _followers) node->SetScale(AWAY_SCALE);
  _view.bottomButtonHolderRectTransform->SetY(BUTTONS_AWAY_Y);
  _view.bottomButtonHolderCanvasGroup->SetAlpha(0);
  _view.boardHolderCanvasGroup->SetAlpha(0);
  // Alpha 1 leaves the later fade of the header to 1 with nothing to do; `_levelCountText` starts
  // hidden in both cases.
  _view.topHolderCanvasGroup->SetAlpha(fromEndgame ? 0 : 1);
  _view.shopButtonCanvasGroup->SetAlpha(0);
  _levelCountText->SetAlpha(0);
}

Tween GameTransitionAnimations::AnimateGameSceneIn() {
  // Undoes the last step of AnimateGameSceneOut, which leaves the whole screen at alpha 0.
  _view.mainCanvasGroup->SetAlpha(1);
  _view.bottomButtonHolderCanvasGroup->SetAlpha(0);
  Restart()
      .Join(_view.fadePanelImage->Fade(PlayModuleCreator::FADE_PANEL_ALPHA, LONG_FADE_SECONDS))
      .Join(_view.shopButtonCanvasGroup->Fade(1, MOVE_SECONDS))
      .Join(_view.topHolderCanvasGroup->Fade(1, MOVE_SECONDS))
      .Join(_view.boardHolderCanvasGroup->Fade(1, MOVE_SECONDS))
      .Join(_view.boardGroupHolderRectTransform->ScaleTo(1, MOVE_SECONDS).With(Ease::OUT_BACK))
      .Join(_view.bottomButtonHolderCanvasGroup->Fade(1, LONG_FADE_SECONDS))
      .Join(_levelCountText->Fade(1, LONG_FADE_SECONDS))
      .Insert(IN_LAG, _view.bottomButtonHolderRectTransform->MoveY(BUTTONS_REST_Y, MOVE_SECONDS).With(Ease::OUT_BACK));
  for (const auto& node : _followers) _motion.Insert(IN_LAG, node->ScaleTo(1, MOVE_SECONDS).With(Ease::OUT_BACK));
  return _motion;
}

Tween GameTransitionAnimations::AnimateGameSceneOut() {
  Restart()
      .Join(_view.fadePanelImage->Fade(0, LONG_FADE_SECONDS))
      .Join(_view.shopButtonCanvasGroup->Fade(0, MOVE_SECONDS))
      .Join(_exit.headerLeaves ? _view.topHolderCanvasGroup->Fade(0, _exit.titleSeconds)
                               : _levelCountText->Fade(0, _exit.titleSeconds))
      .Join(_view.bottomButtonHolderRectTransform->MoveY(BUTTONS_AWAY_Y, MOVE_SECONDS).With(Ease::IN_BACK))
      .Join(_view.bottomButtonHolderCanvasGroup->Fade(0, MOVE_SECONDS))
      .Join(_view.boardGroupHolderRectTransform->ScaleTo(AWAY_SCALE, _exit.shrinkSeconds).With(Ease::IN_BACK))
      .Join(_view.boardHolderCanvasGroup->Fade(0, _exit.shrinkSeconds));
  for (const auto& node : _followers) {
    _motion.Insert(_exit.followerLag, node->ScaleTo(AWAY_SCALE, _exit.shrinkSeconds).With(Ease::IN_BACK));
  }
  return _motion.Call([this] { _view.mainCanvasGroup->SetAlpha(0); }).After(_exit.delay);
}

Sequence GameTransitionAnimations::Restart() {
  _motion.Kill();
  // Callers chain onto the returned copy and then insert the followers through `_motion`, so both
  // have to stand for the same sequence.
  return _motion = Sequence(*this);
}

}  // namespace loramel
