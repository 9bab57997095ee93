/*
 * Keeps small maps from task id to count, each in one preference as text such as LEVEL=3;WORD=12.
 * A map is read once on construction, and changes through Set or Clear write the whole text back.
 * MigrateLegacy moves counts from separate keys into the maps, once.
 */
#include "events/daily_tasks/daily_task_progress_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/prefs/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "engine/store/preference_store.h"

namespace loramel {
namespace {

void MigrateOne(StoredTaskMap& map, const std::string& taskId, std::string_view keyEnding) {
  const std::string key = fmt::format("devad_daily_task_{}_{}", ToLowerAscii(taskId), keyEnding);
  PreferenceStore& store = PreferenceStore::Get();
  const int* value = std::get_if<int>(store.Find(key));
  // Read before the deletion below, which also removes values that are not positive or not
  // integers.
  if (value && *value > 0) map.Set(taskId, *value);
  store.Delete(key);
}

}  // namespace

StoredTaskMap::StoredTaskMap(PlayerPrefKeys key) : _key(key) {
  for (const std::string& piece : Split(PlayerPrefsManager::GetString(key), ";")) {
    const size_t equals = piece.find('=');
    // Skips a piece without an id or without an equals sign, which includes the empty piece of an
    // empty text.
    if (equals == 0 || equals == std::string::npos) continue;
    // Put does not save, so loading writes nothing back. A negative count becomes 0, and of two
    // equal ids the later wins.
    if (const auto value = ParseInt(piece.substr(equals + 1))) Put(piece.substr(0, equals), std::max(*value, 0));
  }
}

int StoredTaskMap::Get(const std::string& taskId) const {
  const auto found = std::ranges::find(_entries, taskId, &Entry::first);
  // An id not stored yet counts as 0.
  return found == _entries.end() ? 0 : found->second;
}

bool StoredTaskMap::AnyPositive() const {
  return std::ranges::any_of(_entries, [](const Entry& entry) { return entry.second > 0; });
}

void StoredTaskMap::Set(const std::string& taskId, int value) {
  Put(taskId, value);
  Save();
}

void StoredTaskMap::Clear() {
  _entries.clear();
  Save();
}

void StoredTaskMap::Put(const std::string& taskId, int value) {
  const auto found = std::ranges::find(_entries, taskId, &Entry::first);
  (found == _entries.end() ? _entries.emplace_back() : *found) = {taskId, value};
}

void StoredTaskMap::Save() const {
  std::string text;
  // Ids must contain neither a semicolon nor an equals sign, or they would not read back whole.
  for (const auto& [taskId, value] : _entries) text += fmt::format("{}{}={}", text.empty() ? "" : ";", taskId, value);
  PlayerPrefsManager::SetString(_key, text);
}

void DailyTaskProgressStore::ClearAll() {
  for (StoredTaskMap* map : {&progress, &shownInPanel, &shownOnButton}) map->Clear();
}

void DailyTaskProgressStore::MigrateLegacy() {
  if (PlayerPrefsManager::GetBool(PlayerPrefKeys::DAILY_TASK_VARIANT_MIGRATION_DONE)) return;
  for (const char* taskId : {"LEVEL", "WORD", "FLOWER", "REWARDED"}) {
    MigrateOne(progress, taskId, "progress");
    MigrateOne(shownInPanel, taskId, "previous_progress");
    MigrateOne(shownOnButton, taskId, "previous_button_progress");
  }
  // Set last, so that an interrupted migration runs again; keys already moved are gone by then and
  // leave the maps as they are.
  PlayerPrefsManager::SetBool(PlayerPrefKeys::DAILY_TASK_VARIANT_MIGRATION_DONE, true);
}

}  // namespace loramel
