#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/localization/devad_language.h"

namespace loramel {

// The current language and its texts. It is English until one has been selected.
class DevadLocalization {
 public:
  // Selects the stored language or, on a first run, announces and stores the one nearest to the device's locale.
  static void InitLanguage(std::string_view deviceLocale);
  // A first run's language is announced again once analytics can hear it.
  static void OnAnalyticsReady();

  // Fires `LanguageChangedEvent`, then selects. The caller reloads the main scene.
  static void ChangeLanguage(DevadLanguage language);
  // Selects and stores without a word to anybody.
  static void SetLanguage(DevadLanguage language);

  static DevadLanguage GetLanguage();
  static bool IsLanguageSelected(DevadLanguage language) { return GetLanguage() == language; }
  static bool CurrentLanguageHasSpecialChars() { return InfoOf(GetLanguage()).hasSpecialChars; }
  // "pt-BR"
  static std::string GetLanguageCode() { return GetIdentifierCodeOfLanguage(GetLanguage()); }
  // "pt-br", as in the names of resources.
  static std::string GetLowerCaseLanguageCode();
  static std::string GetIdentifierCodeOfLanguage(DevadLanguage language) { return std::string(InfoOf(language).code); }

  // A missing text is reported once and reads as its key.
  static std::string GetLocalizedText(std::string_view key);
  // A text about a count in the form that the current language uses for it: "Найдите %@ слова" for 2 in Russian,
  // with a no-break space after the count's mark, so that no line ends between the number and its noun. A missing
  // text is reported once and reads as its key.
  static std::string GetCountText(std::string_view key, int64_t count);
  // Whether the text is there, as one text or as the forms of a count.
  static bool HasText(std::string_view key);
};

// Puts the values in place of the text's "%@" marks, in order. The last value fills every mark that is left.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values);

// Localize("playText"), or Localize("levelText", 5) for a text with "%@" in it.
template <class... Values>
std::string Localize(std::string_view key, const Values&... values) {
  return FillPlaceholders(DevadLocalization::GetLocalizedText(key), {fmt::to_string(values)...});
}

// LocalizeCount("dailyQuestWordTaskText", 5) reads "Find 5 words". Values after the count take the marks in its
// place, such as the count in colour: LocalizeCount("…", 5, WithColor("5", RED)).
template <class... Values>
std::string LocalizeCount(std::string_view key, int64_t count, const Values&... values) {
  const std::string text = DevadLocalization::GetCountText(key, count);
  if constexpr (sizeof...(Values) == 0) {
    return FillPlaceholders(text, {fmt::to_string(count)});
  } else {
    return FillPlaceholders(text, {fmt::to_string(values)...});
  }
}

}  // namespace loramel
