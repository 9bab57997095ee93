/*
 * Keeps a list in one stored text, which each call reads afresh, so equal keys share the same
 * items.
 */
#include "economy/stored_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/prefs/player_prefs_manager.h"
#include "engine/base/strings.h"

namespace loramel {

std::vector<std::string> StoredList::GetItems() const {
  auto items = Split(PlayerPrefsManager::GetString(_key), ",");
  // Doubled or trailing commas, or an empty text, would otherwise count as items.
  std::erase(items, "");
  return items;
}

bool StoredList::Contains(std::string_view item) const {
  const auto items = GetItems();
  return std::ranges::find(items, item) != items.end();
}

// The item must contain no comma: "a,b" would be read back as two items. Duplicates are not
// checked.
void StoredList::Append(std::string_view item) const {
  std::string text = PlayerPrefsManager::GetString(_key);
  if (!text.empty()) text += ',';
  PlayerPrefsManager::SetString(_key, text.append(item));
}

bool StoredList::AppendIfMissing(std::string_view item) const {
  if (Contains(item)) return false;
  Append(item);
  return true;
}

void StoredList::Remove(std::string_view item) const {
  auto items = GetItems();
  // Removes every equal item, and writes only if there was one.
  if (std::erase(items, item) > 0) PlayerPrefsManager::SetString(_key, fmt::format("{}", fmt::join(items, ",")));
}

void StoredList::Clear() const { PlayerPrefsManager::SetString(_key, ""); }

}  // namespace loramel
