/*
 * Reads and writes typed settings in the preference store, under names derived from the enum's
 * members. The typed getters go through Read, which checks type and range and, after a report,
 * falls back on the default that SetDefault recorded. Setters do not check ranges, so CanHold is
 * the question to ask before storing a number from outside. Defaults and reported keys share one
 * service, PlayerPrefsState; where it is absent, a damaged key reads as zero or empty.
 */
#include "core/prefs/player_prefs_manager.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/services/service_locator.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/store/preference_store.h"

namespace loramel {
namespace {

#define LORAMEL_NAME(name) #name,
// GetKeyString and FindKey use a key's number as its index here, so the enum must count from 0 in
// this same order, without gaps.
constexpr std::string_view MEMBER_NAMES[] = {LORAMEL_PLAYER_PREF_KEYS(LORAMEL_NAME)};
#undef LORAMEL_NAME

// Both ends are inclusive, and the defaults let every int through.
struct Range {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();
};

// The numbers that play can lead to, for the keys where any other would break the game.
Range RangeOf(PlayerPrefKeys key) {
  constexpr int MOST_LEVELS = 1'000'000;
  constexpr int MOST_DAYS_ADDED = 36'500;
  using enum PlayerPrefKeys;
  switch (key) {
    // A stored 0 is damage here, yet an absent level still reads as 0, because ranges are asked
    // only about stored numbers.
    case PLAYER_LEVEL:
    case LEGENDARY_PLAYER_LEVEL: return {1, MOST_LEVELS};
    // The level after the last continuous one.
    case LAST_CONTINIOUS_LEVEL: return {1, MOST_LEVELS + 1};
    case DAILY_WORD_MASTER_QUEST_CURRENT_PROGRESS:
    case DAILY_WORD_MASTER_QUEST_PREVIOUS_PROGRESS:
    case DAILY_WORD_MASTER_QUEST_BUTTON_PREVIOUS_PROGRESS:
    case DAILY_WORD_MASTER_QUEST_LAST_CLAIMED_PROGRESS:
    case DAILY_TASK_PHASE_PROGRESS:
    case DAILY_TASK_PREVIOUS_PHASE_PROGRESS:
    case WEEKEND_EVENT_PROGRESS:
    case WEEKEND_EVENT_LAST_POPUP_PROGRESS:
    case WEEKEND_EVENT_LAST_BUTTON_PROGRESS:
    case DAILY_TOTAL_FINISHED_COUNT:
    case COIN:
    case HINT:
    case SECOND_HINT:
    // The remote value sets a day's spins without an upper bound.
    case FREE_SPIN_COUNT:
    // The maximum keeps its default, so 0 passes and -1 does not.
    case AD_SPIN_COUNT: return {.min = 0};
    // Each comes of finished daily puzzles: the progress counts those since its phase began, and a daily flower is
    // the prize of a whole phase. More of either would pay box after box.
    case DAILY_CURRENT_PROGRESS:
    // The upper bound is itself a setting, read with its own check; that key's range is fixed, so
    // the recursion ends there. With a total of 12, a progress of 13 reads as damaged, so the
    // total has to be raised first.
    case COLLECTION_DAILY_FLOWER_COUNT: return {0, PlayerPrefsManager::GetInt(DAILY_TOTAL_FINISHED_COUNT)};
    case DATE_ADDITIONAL_DAY: return {-MOST_DAYS_ADDED, MOST_DAYS_ADDED};
    case DATE_ADDITIONAL_HOUR: return {-MOST_DAYS_ADDED * 24, MOST_DAYS_ADDED * 24};
    // The same span in minutes: 36,500 days make 52,560,000, which still fits an int.
    case DATE_ADDITIONAL_MIN: return {-MOST_DAYS_ADDED * 24 * 60, MOST_DAYS_ADDED * 24 * 60};
    default: return {};
  }
}

struct PlayerPrefsState {
  std::map<PlayerPrefKeys, PreferenceValue> defaults;
  std::set<PlayerPrefKeys> reported;
};

bool IsInRange(PlayerPrefKeys key, const PreferenceValue& value) {
  // Ranges concern ints only; a value of another type passes.
  const int* number = std::get_if<int>(&value);
  return !number || PlayerPrefsManager::CanHold(key, *number);
}

template <class T>
T DefaultOf(PlayerPrefKeys key) {
  const auto* state = FindService<PlayerPrefsState>();
  // No state, no default and a default of another type all end in T().
  if (!state || !state->defaults.contains(key)) return T();
  const T* value = std::get_if<T>(&state->defaults.at(key));
  return value ? *value : T();
}

template <class T>
T Read(PlayerPrefKeys key) {
  const PreferenceValue* stored = PreferenceStore::Get().Find(PlayerPrefsManager::GetKeyString(key));
  if (!stored) return T();
  // The type must match exactly. An int stored under a key that is read as a float is not
  // converted but counts as the wrong type.
  const T* value = std::get_if<T>(stored);
  if (value && IsInRange(key, *stored)) return *value;
  PlayerPrefsManager::ReportUnreadable(key, value ? "The number is out of range." : "The value has the wrong type.");
  return DefaultOf<T>(key);
}

void Add(PlayerPrefKeys key, int64_t amount) {
  constexpr Range ANY;
  // Two ints cannot overflow a 64-bit sum, which is then clamped: 2147483647 plus 1 stays
  // 2147483647. The key's own range plays no part.
  const int64_t sum = PlayerPrefsManager::GetInt(key) + amount;
  PlayerPrefsManager::SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, ANY.min, ANY.max)));
}

}  // namespace

const std::string& PlayerPrefsManager::GetKeyString(PlayerPrefKeys key) {
  // Built once and never changed, so the returned references stay valid. COIN becomes the prefix
  // followed by "coin"; renaming a member therefore loses sight of what was saved under its old
  // name.
  static const std::vector<std::string> STORE_KEYS = [] {
    std::vector<std::string> keys;
    for (const std::string_view name : MEMBER_NAMES) keys.push_back("devad_" + ToLowerAscii(name));
    return keys;
  }();
  return STORE_KEYS[static_cast<size_t>(key)];
}

std::optional<PlayerPrefKeys> PlayerPrefsManager::FindKey(std::string_view memberName) {
  // The match is exact, case included: "coin" finds nothing.
  const auto found = std::ranges::find(MEMBER_NAMES, memberName);
  if (found == std::end(MEMBER_NAMES)) return std::nullopt;
  return static_cast<PlayerPrefKeys>(found - MEMBER_NAMES);
}

// Tells of presence only, so a damaged value counts too.
bool PlayerPrefsManager::HasKey(PlayerPrefKeys key) { return PreferenceStore::Get().Find(GetKeyString(key)); }

bool PlayerPrefsManager::CanHold(PlayerPrefKeys key, int value) {
  const Range range = RangeOf(key);
  return value >= range.min && value <= range.max;
}

template <class T>
bool PlayerPrefsManager::IsDamaged(PlayerPrefKeys key) {
  const PreferenceValue* stored = PreferenceStore::Get().Find(GetKeyString(key));
  return stored && (!std::holds_alternative<T>(*stored) || !IsInRange(key, *stored));
}

template <class T>
void PlayerPrefsManager::Repair(PlayerPrefKeys key) {
  // Past this line Read can only fall back, so the value below is the default and not what was
  // stored.
  if (!IsDamaged<T>(key)) return;
  // Read, it is reported.
  const T value = Read<T>(key);
  const auto* state = FindService<PlayerPrefsState>();
  if (state && state->defaults.contains(key)) return PreferenceStore::Get().Set(GetKeyString(key), value);
  // An absent key reads as zero or empty, the same as the damaged one did without a default.
  DeleteKey(key);
}

// The template bodies are in this source file, so other files can link only to the types listed
// here. Another type needs lines of its own.
template bool PlayerPrefsManager::IsDamaged<int>(PlayerPrefKeys key);
template bool PlayerPrefsManager::IsDamaged<std::string>(PlayerPrefKeys key);
template void PlayerPrefsManager::Repair<int>(PlayerPrefKeys key);
template void PlayerPrefsManager::Repair<std::string>(PlayerPrefKeys key);
int PlayerPrefsManager::GetInt(PlayerPrefKeys key) { return Read<int>(key); }
float PlayerPrefsManager::GetFloat(PlayerPrefKeys key) { return Read<float>(key); }
std::string PlayerPrefsManager::GetString(PlayerPrefKeys key) { return Read<std::string>(key); }

void PlayerPrefsManager::SetInt(PlayerPrefKeys key, int value) { PreferenceStore::Get().Set(GetKeyString(key), value); }

void PlayerPrefsManager::SetFloat(PlayerPrefKeys key, float value) {
  PreferenceStore::Get().Set(GetKeyString(key), value);
}

void PlayerPrefsManager::SetString(PlayerPrefKeys key, std::string_view value) {
  PreferenceStore::Get().Set(GetKeyString(key), std::string(value));
}

void PlayerPrefsManager::IncreaseInt(PlayerPrefKeys key, int amount) { Add(key, amount); }
// Widened before the minus sign, because the lowest int has no positive counterpart to negate to.
void PlayerPrefsManager::DecreaseInt(PlayerPrefKeys key, int amount) { Add(key, -int64_t{amount}); }

void PlayerPrefsManager::SetDefault(PlayerPrefKeys key, PreferenceValue value) {
  // The store is served before the value is moved away. The default is recorded even when the key
  // is present, since a later damaged read or a repair needs it; a second call replaces it.
  if (!HasKey(key)) PreferenceStore::Get().Set(GetKeyString(key), value);
  LazyService<PlayerPrefsState>().defaults.insert_or_assign(key, std::move(value));
}

void PlayerPrefsManager::DeleteKey(PlayerPrefKeys key) { PreferenceStore::Get().Delete(GetKeyString(key)); }
// The recorded defaults stay, but are not written back: keys read as absent until SetDefault runs
// again.
void PlayerPrefsManager::DeleteAll() { PreferenceStore::Get().DeleteAll(); }
void PlayerPrefsManager::Flush() { PreferenceStore::Get().Flush(); }

void PlayerPrefsManager::ReportUnreadable(PlayerPrefKeys key, std::string_view reason) {
  // The insertion fails for a key reported before, which ends the call. Without a service locator
  // nothing can be remembered, and every call reports.
  if (ServiceLocator::TryGet() && !LazyService<PlayerPrefsState>().reported.insert(key).second) return;
  ReportRecovered("stored setting " + GetKeyString(key), reason);
}

}  // namespace loramel
