/*
 * Dims the level around one word and explains the level's type in a balloon. The base raises the
 * word and places the hand; this part fills and positions the balloon, and starts the hand once
 * the dimming is complete. On closing, a fade replaces the base's immediate destruction, so the
 * end action runs while the dim is still clearing.
 */
#include "level/tutorial/level_type_word_tutorial_controller.h"

#include "level/header/level_type_look.h"
#include "level/intro/level_type_info.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float BALLOON_ENTRY_SECONDS = 0.25f;
constexpr float FADE_OUT_SECONDS = 0.25f;

}  // namespace

void LevelTypeWordTutorialController::InitializeTutorial(const Word& word,
                                                         const LevelTypeWordTutorialProperties& properties,
                                                         float maxWidth) {
  if (!Begin(word, properties, maxWidth)) return;
  ShowBalloon(word, properties);
  Dim().OnComplete([this] { _hand->Animate(); });
}

void LevelTypeWordTutorialController::ShowBalloon(const Word& word, const LevelTypeWordTutorialProperties& properties) {
  const Handle<Image> icon = _view.Bind("iconImage");
  ShowLevelTypeIcon(*icon, properties.levelType);

  _tutorialBalloon->InitializeTutorialBalloon(
      LevelTypeBalloon(properties.levelType, *properties.balloonAnchorRectTransform));
  // Where the screen has no room for it beside the board, it keeps at least off the word.
  const auto isCovered = [this](const Handle<Letter>& letter) { return _tutorialBalloon->Covers(letter->GetNode()); };
  // Making room is tried first, and the letters are tested only if that fails. One covered letter
  // is enough to move the balloon below the word.
  if (!MakeRoomUnderTheme(_aside, properties.room, *_tutorialBalloon, *this) &&
      std::ranges::any_of(word.letters, isCovered)) {
    HangBelowWord(*_tutorialBalloon, word);
  }
  _tutorialBalloon->PlayEntryAnimation(BALLOON_ENTRY_SECONDS);
}

void LevelTypeWordTutorialController::Leave() {
  _tutorialBalloon->GetNode().SetActive(false);
  _view.NodeAt("buttonShield").SetActive(false);
  // A word found within the 0.3 seconds of dimming would otherwise leave two fades pulling at the
  // same alpha.
  _fadePanel->KillTweens();
  _fadePanel->Fade(0, FADE_OUT_SECONDS).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace loramel
