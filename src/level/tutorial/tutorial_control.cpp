/*
 * Picks the next tutorial by walking a fixed list of rules in order and returning the first that
 * is due and not in `completed`. The rules draw on the level's schedule, its type and saved
 * preferences, which are read anew on every call. A caller that adds each result to `completed`
 * and asks again gets them one by one until nothing is left.
 */
#include "level/tutorial/tutorial_control.h"

#include "core/prefs/player_prefs_manager.h"
#include "economy/schedule/level_event.h"
#include "level/intro/level_intro_history.h"
#include "wordsearch/levels/level.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

bool IsSet(PlayerPrefKeys key) { return PlayerPrefsManager::GetBool(key); }
bool IsZero(PlayerPrefKeys key) { return PlayerPrefsManager::GetInt(key) == 0; }

// The shine needs the type's tutorial flag to be set, so on an opposite level it and
// OPPOSITE_LEVEL are never due together.
bool IsLevelTypeHeaderShineEligible(LevelType type) {
  return (type == LevelType::BONUS && IsSet(BONUS_LEVEL_TUTORIAL)) ||
         (type == LevelType::OPPOSITE && IsSet(OPPOSITE_LEVEL_TUTORIAL));
}

}  // namespace

std::optional<Tutorial> TutorialControl(const Level& level, const std::set<Tutorial>& completed) {
  const auto isScheduled = [&](LevelEvent event) { return std::ranges::count(level.levelEvents, event) > 0; };
  const std::pair<Tutorial, bool> rules[] = {
      {Tutorial::HARD_SWIPE, isScheduled(LevelEvent::TUTORIAL_HARD_SWIPE)},
      {Tutorial::EXTRA_WORD, !IsSet(EXTRA_WORD_TUTORIAL) && !IsZero(EXTRA_WORD_TOTAL_COUNT)},
      {Tutorial::HINT, isScheduled(LevelEvent::TUTORIAL_HINT) && IsZero(HINT_USE_COUNT)},
      {Tutorial::SECOND_HINT, isScheduled(LevelEvent::TUTORIAL_SECONDHINT) && IsZero(SECOND_HINT_USE_COUNT)},
      {Tutorial::SHUFFLE, isScheduled(LevelEvent::TUTORIAL_SHUFFLE) && IsZero(SHUFFLE_USE_COUNT)},
      {Tutorial::SOFT_SWIPE, isScheduled(LevelEvent::TUTORIAL_SOFT_SWIPE)},
      {Tutorial::OPPOSITE_LEVEL, level.levelType == LevelType::OPPOSITE && !IsSet(OPPOSITE_LEVEL_TUTORIAL)},
      {Tutorial::HEADER_HIGHLIGHT,
       IsLevelTypeHeaderShineEligible(level.levelType) && !IsLevelTypeIntroAlreadyShownThisLevel()},
  };
  // The two swipe rules look at the schedule alone, so only `completed` keeps them from being
  // returned again and again.
  for (const auto& [tutorial, isDue] : rules) {
    if (isDue && !completed.contains(tutorial)) return tutorial;
  }
  return std::nullopt;
}

}  // namespace loramel
