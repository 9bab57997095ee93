/*
 * Builds a table from level to events out of the level lists found in many remote values, and
 * answers queries by searching it linearly. Each remote update reads all the texts of SOURCES,
 * compares them with the previous ones and rebuilds the table only on a difference. A rebuild also
 * stores the hint tutorial levels in the player preferences. The string getters bypass the table
 * and read the remote value directly.
 */
#include "economy/schedule/level_event_service.h"

#include <algorithm>

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

constexpr int LAST_TUTORIAL_LEVEL = 100;

struct Source {
  LevelEvent levelEvent;
  RC key;
  // Empty when the whole value is the list of levels.
  std::string_view member;

  std::string Read() const {
    const JsonObjectPtr value = Remote(key);
    return member.empty() ? value->StringValue() : value->String(member);
  }
};

// The rows follow the order of the enumeration, and since Schedule appends row by row,
// GetLevelEvents returns its events in that order too. TUTORIAL_SHUFFLE and HARD have no row, so
// they are never scheduled and have no level string.
constexpr Source SOURCES[] = {
    {LevelEvent::CONTINUOUS, RC::tutorial_level_parameters, "continuous_levels"},
    {LevelEvent::BYPASS_MENU, RC::tutorial_level_parameters, "bypass_menu_levels"},
    {LevelEvent::TUTORIAL_HARD_SWIPE, RC::tutorial_level_parameters, "hard_swipes_levels"},
    {LevelEvent::TUTORIAL_SOFT_SWIPE, RC::tutorial_level_parameters, "soft_swipes_levels"},
    {LevelEvent::TUTORIAL_HINT, RC::tutorial_level_parameters, "hint_level"},
    {LevelEvent::TUTORIAL_SECONDHINT, RC::tutorial_level_parameters, "second_hint_level"},
    {LevelEvent::NOAD_POPUP, RC::noad_popup_level, ""},
    {LevelEvent::RATEUS, RC::rate_us_levels, ""},
    {LevelEvent::DAILY, RC::tutorial_level_parameters, "daily_level"},
    {LevelEvent::BANNER, RC::ad_parameters_v2, "banner_first_level"},
    {LevelEvent::INTERSTITIAL, RC::ad_parameters_v2, "interstitial_first_level"},
    {LevelEvent::REWARDED_VIDEO, RC::ad_parameters_v2, "rewarded_first_level"},
    {LevelEvent::INGAME_REWARDED, RC::ingame_rewarded_parameters_v2, "starting_level"},
    {LevelEvent::NOTIFICATION_POPUP, RC::notification_popup_parameter, "shown_levels"},
    {LevelEvent::WELCOME_GIFT_POPUP, RC::welcome_gift_parameter_v2, "starting_level"},
    {LevelEvent::DAILY_WORD_MASTER, RC::daily_word_master_quest_parameters_v2, "starting_level"},
    {LevelEvent::DAILY_TASK, RC::daily_task_parameter_v3, "starting_level"},
    {LevelEvent::WEEKEND_EVENT, RC::weekend_event_parameters, "starting_level"},
    {LevelEvent::SPINWHEEL, RC::spinwheel_parameter, "starting_level"},
};

bool Holds(const std::vector<LevelEvent>& events, LevelEvent levelEvent) {
  return std::ranges::find(events, levelEvent) != events.end();
}

}  // namespace

LevelEventService::LevelEventService() { SubscribeToRemoteConfig(*this, &LevelEventService::ReadRemoteValues); }

// A level that no source names gives an empty list.
std::vector<LevelEvent> LevelEventService::GetLevelEvents(int level) const {
  const auto found = std::ranges::find(_schedule, level, &ScheduledLevel::level);
  return found != _schedule.end() ? found->events : std::vector<LevelEvent>();
}

bool LevelEventService::IsLevelEventAvailable(int level, LevelEvent levelEvent) const {
  return Holds(GetLevelEvents(level), levelEvent);
}

// Returns the first table entry that holds the event, which need not be its lowest level. If the
// rate-us text is "10,5" and no earlier row named either level, the answer is 10; had an earlier
// row named 5, it would be 5.
int LevelEventService::GetEventsFirstAppearLevel(LevelEvent levelEvent) const {
  for (const auto& [level, events] : _schedule) {
    if (Holds(events, levelEvent)) return level;
  }
  return NEVER;
}

bool LevelEventService::HasPlayerReached(LevelEvent levelEvent) const {
  // For an unscheduled event the right side is NEVER, the largest int, which keeps the feature
  // closed at every level below it.
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) >= GetEventsFirstAppearLevel(levelEvent);
}

std::optional<std::string> LevelEventService::GetLevelEventLevelString(LevelEvent levelEvent) {
  const auto* source = std::ranges::find(SOURCES, levelEvent, &Source::levelEvent);
  if (source == std::end(SOURCES)) return std::nullopt;
  return source->Read();
}

// The dereference relies on the RATEUS row in SOURCES; without that row the optional would be
// empty.
std::string LevelEventService::GetRateUsLevelString() { return *GetLevelEventLevelString(LevelEvent::RATEUS); }

void LevelEventService::ReadRemoteValues() {
  std::vector<std::string> texts;
  for (const Source& source : SOURCES) texts.push_back(source.Read());
  // On the first run the stored list is empty while the new one has an entry for each row, so the
  // table is built then even if the texts themselves are blank.
  if (texts == _sourceTexts) return;
  _sourceTexts = std::move(texts);

  _schedule.clear();
  // Texts and rows share an index, because the texts were gathered by walking SOURCES in order.
  for (size_t i = 0; i < _sourceTexts.size(); ++i) Schedule(SOURCES[i].levelEvent, _sourceTexts[i]);
  CalculateTutorialLevels();
}

void LevelEventService::Schedule(LevelEvent levelEvent, const std::string& levels) {
  for (const std::string& item : Split(levels, ",")) {
    // An item that is not a whole number is filed under level 0.
    const int level = ParseInt(item).value_or(0);
    auto entry = std::ranges::find(_schedule, level, &ScheduledLevel::level);
    // The insertion may reallocate the vector, so the iterator is taken anew from its result.
    if (entry == _schedule.end()) entry = _schedule.insert(entry, {level, {}});
    entry->events.push_back(levelEvent);
  }
}

void LevelEventService::CalculateTutorialLevels() const {
  // Levels are tried in ascending order and each match overwrites the last, so the highest one
  // stays: a hint text of "4,9" stores 9. Without a match from 1 to 100 the preference keeps its
  // earlier value.
  for (int level = 1; level <= LAST_TUTORIAL_LEVEL; ++level) {
    if (IsLevelEventAvailable(level, LevelEvent::TUTORIAL_HINT)) {
      PlayerPrefsManager::SetInt(PlayerPrefKeys::HINT_TUTORIAL_LEVEL, level);
    }
    if (IsLevelEventAvailable(level, LevelEvent::TUTORIAL_SECONDHINT)) {
      PlayerPrefsManager::SetInt(PlayerPrefKeys::SECOND_HINT_TUTORIAL_LEVEL, level);
    }
  }
}

}  // namespace loramel
