#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prefs/player_pref_keys.h"

namespace loramel {

// A stored setting whose text is a list of items joined by commas, such as the ids of earned flowers.
class StoredList {
 public:
  constexpr explicit StoredList(PlayerPrefKeys key) : _key(key) {}

  // Without empty items.
  std::vector<std::string> GetItems() const;
  // Compares whole items: "121" does not hold "21".
  bool Contains(std::string_view item) const;

  void Append(std::string_view item) const;
  // Answers whether the item was new.
  bool AppendIfMissing(std::string_view item) const;
  void Remove(std::string_view item) const;
  void Clear() const;

 private:
  PlayerPrefKeys _key;
};

}  // namespace loramel
