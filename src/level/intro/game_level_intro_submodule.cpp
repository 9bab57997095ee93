/*
 * Leads the player into a special kind of level: a popup after a short delay, then a lesson if the
 * kind is still new, then the report that the intro is complete. A level without a popup reports
 * at once. The game state goes to POPUP at the start and returns to IDLE for a lesson on a word or
 * at the end. Delayed steps and popup callbacks are bound to the reset, so that they don't reach
 * into the next board.
 */
#include "level/intro/game_level_intro_submodule.h"

#include "core/prefs/player_prefs_manager.h"
#include "level/intro/level_intro_history.h"
#include "level/intro/level_type_info.h"
#include "level/intro/level_type_intro_popup.h"
#include "wordsearch/levels/level_data_parser.h"

namespace loramel {
namespace {

constexpr float INTRO_DELAY = 0.5f;
// The word that a lesson is given on, counted from 0.
constexpr size_t TUTORIAL_WORD = 2;

PlayerPrefKeys GetLevelTypeTutorialPrefKey(LevelType type) {
  switch (type) {
    case LevelType::BONUS: return PlayerPrefKeys::BONUS_LEVEL_TUTORIAL;
    case LevelType::WINDY: return PlayerPrefKeys::WINDY_LEVEL_TUTORIAL;
    case LevelType::HINT_ATTACK: return PlayerPrefKeys::HINT_ATTACK_LEVEL_TUTORIAL;
    case LevelType::WORDLE: return PlayerPrefKeys::WORDLE_LEVEL_TUTORIAL;
    case LevelType::KEY_WORD: return PlayerPrefKeys::KEY_WORD_LEVEL_TUTORIAL;
    // A kind that gets an intro popup needs a case above, because closing the popup asks for its
    // key.
    default: Fail("This kind of level has no introduction.");
  }
}

// A player who meets the kind on a later level, with restored progress for one, has known it for a long time.
bool ShouldSkipLevelTypeTutorial(LevelType type) {
  // If the kind was first met on level 30 and the player is on 45, the lesson is skipped; on level
  // 30 it is given. A kind without such a key is never skipped here.
  const auto firstLevel = LevelDataParser::GetLevelTypeFirstLevelPrefKey(type);
  return firstLevel &&
         PlayerPrefsManager::GetInt(*firstLevel) != PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
}

}  // namespace

void GameLevelIntroSubmodule::Begin() {
  if (!WillShowIntroPopup(_currentLevel.levelType)) return _callbacks.OnLevelIntroComplete();
  // Set before the delay, so the state is no longer idle in the half second before the popup
  // opens.
  _stateHandler.ChangeGameState(GameState::POPUP);
  Delay(UntilReset(), INTRO_DELAY, [this] { OpenLevelTypeIntroPopup(); });
}

void GameLevelIntroSubmodule::OpenLevelTypeIntroPopup() {
  // Local handles let the impact callback capture the two nodes without capturing this object.
  const Handle<Node> headerIcon = _uiHolder.levelTypeIconImage->GetNode();
  const Handle<Node> headerIconDisc = _uiHolder.levelTypeIconBg;
  OpenPopup<LevelTypeIntroPopup>(
      {
          .levelType = _currentLevel.levelType,
          .headerIconTargetRectTransform = headerIcon,
          .headerShineAnimationController = _components.levelInfoHeaderShineAnimationController,
          .objectToHighlight = _components.levelInfoHolderRectTransform,
          .headerIconImpactParticles = _uiHolder.levelTypeIntroParticleSystem,
          .OnBeforeImpact = UntilReset().WhileAlive([headerIcon, headerIconDisc] {
            headerIconDisc->SetActive(true);
            headerIcon->SetActive(true);
          }),
      },
      UntilReset().WhileAlive([this] { OnIntroClosed(); }));
}

void GameLevelIntroSubmodule::OnIntroClosed() {
  // The popup and the lesson are recorded separately, so a lesson that is broken off is not marked
  // as done.
  MarkLevelTypeIntroShown();
  const PlayerPrefKeys key = GetLevelTypeTutorialPrefKey(_currentLevel.levelType);
  // Also used when the lesson is skipped, which sets the key and settles the question for later
  // levels of this kind.
  const Action completeTutorial = UntilReset().WhileAlive([this, key] {
    PlayerPrefsManager::SetBool(key, true);
    CompleteLevelIntro();
  });
  if (PlayerPrefsManager::GetBool(key) || ShouldSkipLevelTypeTutorial(_currentLevel.levelType)) {
    return completeTutorial();
  }
  OpenLevelTypeTutorial(completeTutorial);
}

void GameLevelIntroSubmodule::OpenLevelTypeTutorial(Action onEnded) {
  const LevelType type = _currentLevel.levelType;
  // Leading the player to a word could give the key word away, or end the level.
  if (type == LevelType::KEY_WORD) return OpenLevelTypeInfo(type, _uiHolder, std::move(onEnded));

  const auto& words = _currentLevel.words;
  // With no word to teach on, the lesson counts as done and the intro completes.
  if (words.empty()) return onEnded();
  // Begin left the state at POPUP, and the lessons below are given on the board itself.
  _stateHandler.ChangeGameState(GameState::IDLE);
  if (type == LevelType::BONUS) return _callbacks.OpenBonusLevelTutorial(*words.front(), std::move(onEnded));
  // Five words give index 2, the third word; with only two words the index is held at 1, the last.
  _callbacks.OpenLevelTypeWordTutorial(*words[std::min(TUTORIAL_WORD, words.size() - 1)], std::move(onEnded));
}

void GameLevelIntroSubmodule::CompleteLevelIntro() {
  // Needed for the paths that skip the word lessons, where the state set by Begin would otherwise
  // remain.
  _stateHandler.ChangeGameState(GameState::IDLE);
  _callbacks.OnLevelIntroComplete();
}

}  // namespace loramel
