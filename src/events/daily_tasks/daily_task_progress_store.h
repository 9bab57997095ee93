#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/prefs/player_pref_keys.h"

namespace loramel {

// A number for each task id, stored at every change as "LEVEL=2;WORD_LEN:5=7" in the order of first writing.
class StoredTaskMap {
 public:
  explicit StoredTaskMap(PlayerPrefKeys key);

  // 0 for an id that is not there.
  int Get(const std::string& taskId) const;
  bool AnyPositive() const;

  void Set(const std::string& taskId, int value);
  void Clear();

 private:
  using Entry = std::pair<std::string, int>;

  void Put(const std::string& taskId, int value);
  void Save() const;

  PlayerPrefKeys _key;
  std::vector<Entry> _entries;
};

// How far each of today's tasks has come, and how much of that the panel and the menu button have shown.
struct DailyTaskProgressStore {
  StoredTaskMap progress{PlayerPrefKeys::DAILY_TASK_VARIANT_PROGRESS_MAP};
  StoredTaskMap shownInPanel{PlayerPrefKeys::DAILY_TASK_VARIANT_POPUP_PREV_MAP};
  StoredTaskMap shownOnButton{PlayerPrefKeys::DAILY_TASK_VARIANT_MENU_PREV_MAP};

  void ClearAll();
  // Takes over, once, what older versions stored under a key for each task.
  void MigrateLegacy();
};

}  // namespace loramel
