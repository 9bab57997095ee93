/*
 * Looks up languages in the LANGUAGES table by value, name, code or device locale. Names and codes
 * must match exactly, while locales are first brought to one form and fall back to English.
 */
#include "core/localization/devad_language.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace loramel {

// The result is used without a check for the end, so every enumerator needs a row in LANGUAGES.
const LanguageInfo& InfoOf(DevadLanguage language) {
  return *std::ranges::find(LANGUAGES, language, &LanguageInfo::language);
}

std::optional<DevadLanguage> FindLanguage(std::string_view name) {
  const auto found = std::ranges::find(LANGUAGES, name, &LanguageInfo::name);
  return found == LANGUAGES.end() ? std::nullopt : std::optional(found->language);
}

std::optional<DevadLanguage> FindLanguageOfCode(std::string_view code) {
  const auto found = std::ranges::find(LANGUAGES, code, &LanguageInfo::code);
  return found == LANGUAGES.end() ? std::nullopt : std::optional(found->language);
}

DevadLanguage LanguageOfLocale(std::string_view locale) {
  // Cuts off the encoding and unifies the separator and case: "pt_BR.UTF-8" becomes "pt-br".
  const std::string withRegion = ToLowerAscii(ReplaceAll(locale.substr(0, locale.find_first_of(".@")), "_", "-"));
  // The full code is tried on the whole table before the bare language, so "pt-BR" finds its own
  // row and "es-MX" falls back to "es".
  for (const std::string& code : {withRegion, withRegion.substr(0, withRegion.find('-'))}) {
    for (const LanguageInfo& info : LANGUAGES) {
      if (ToLowerAscii(info.code) == code) return info.language;
    }
  }
  return DevadLanguage::ENGLISH;
}

}  // namespace loramel
