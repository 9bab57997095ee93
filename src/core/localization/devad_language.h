#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace loramel {

enum class DevadLanguage { TURKISH, ENGLISH, SPANISH, RUSSIAN, PORTUGUESE, PORTUGUESE_BRAZIL };

struct LanguageInfo {
  DevadLanguage language;
  // What is stored, on the device and in the cloud copy.
  std::string_view name;
  std::string_view code;
  // Whether its letters carry accents, which need room above and below.
  bool hasSpecialChars;
};

// In the order in which the player is offered them.
inline constexpr std::array<LanguageInfo, 6> LANGUAGES = {{
    {DevadLanguage::ENGLISH, "ENGLISH", "en", false},
    {DevadLanguage::TURKISH, "TURKISH", "tr", true},
    {DevadLanguage::SPANISH, "SPANISH", "es", true},
    {DevadLanguage::RUSSIAN, "RUSSIAN", "ru", false},
    {DevadLanguage::PORTUGUESE, "PORTUGUESE", "pt", true},
    {DevadLanguage::PORTUGUESE_BRAZIL, "PORTUGUESE_BRAZIL", "pt-BR", true},
}};

const LanguageInfo& InfoOf(DevadLanguage language);
// The language with that name ("PORTUGUESE_BRAZIL").
std::optional<DevadLanguage> FindLanguage(std::string_view name);
// The language with that code ("pt-BR").
std::optional<DevadLanguage> FindLanguageOfCode(std::string_view code);
// The language nearest to a locale ("pt_BR.UTF-8", "es-MX", "tr"), or English.
DevadLanguage LanguageOfLocale(std::string_view locale);

}  // namespace loramel
