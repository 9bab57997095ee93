#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "core/prefs/player_pref_keys.h"
#include "engine/store/preference_value.h"

namespace loramel {

// Typed access to the stored settings. An absent key reads as 0, false or the empty text.
//
// Reading never fails. A value of the wrong type or outside its key's range is reported once and reads as the key's
// start-up default, or as absent when it has none.
class PlayerPrefsManager {
 public:
  static const std::string& GetKeyString(PlayerPrefKeys key);
  // The key with that member name ("COIN").
  static std::optional<PlayerPrefKeys> FindKey(std::string_view memberName);

  static bool HasKey(PlayerPrefKeys key);
  // Whether the key would read this number back, rather than take it for damage.
  static bool CanHold(PlayerPrefKeys key, int value);
  // Whether what the key holds reads as damaged: of another type than T, or a number out of range. An absent key is
  // not damaged. For int and std::string.
  template <class T>
  static bool IsDamaged(PlayerPrefKeys key);
  // Writes what a damaged key reads as back in its place: its default, or nothing when it has none.
  template <class T>
  static void Repair(PlayerPrefKeys key);
  static int GetInt(PlayerPrefKeys key);
  static float GetFloat(PlayerPrefKeys key);
  static std::string GetString(PlayerPrefKeys key);
  static bool GetBool(PlayerPrefKeys key) { return GetInt(key) == 1; }

  static void SetInt(PlayerPrefKeys key, int value);
  static void SetFloat(PlayerPrefKeys key, float value);
  static void SetString(PlayerPrefKeys key, std::string_view value);
  static void SetBool(PlayerPrefKeys key, bool value) { SetInt(key, value ? 1 : 0); }
  // Both stop at the ends of the integer range.
  static void IncreaseInt(PlayerPrefKeys key, int amount = 1);
  static void DecreaseInt(PlayerPrefKeys key, int amount = 1);

  // Stores the value when the key is absent. A boolean is stored as 1 or 0.
  static void SetDefault(PlayerPrefKeys key, PreferenceValue value);
  static void SetDefault(PlayerPrefKeys key, std::same_as<bool> auto value) { SetDefault(key, value ? 1 : 0); }

  static void DeleteKey(PlayerPrefKeys key);
  static void DeleteAll();
  static void Flush();

  // What the parser makes of the key's text. Nothing when the text is empty, or when the parser throws, which is
  // reported. Every stored text with a structure is read this way, so a parser just throws at what it cannot accept.
  template <class Parser>
  static auto Parse(PlayerPrefKeys key, Parser parser) -> std::optional<decltype(parser(std::string()))> {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    try {
      return parser(text);
    } catch (const std::exception& error) {
      ReportUnreadable(key, error.what());
      return std::nullopt;
    }
  }

  // Reports a key at most once in a run.
  static void ReportUnreadable(PlayerPrefKeys key, std::string_view reason);
};

}  // namespace loramel
