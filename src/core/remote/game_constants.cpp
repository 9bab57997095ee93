/*
 * Maps a language code to its remote keys through one table and uses the same table to decide
 * which shipped defaults are loaded. The three getters share `KeysOf`, so they agree on the row.
 * Changing a row changes both the key that is read and the large default that is let in.
 */
#include "core/remote/game_constants.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace loramel {
namespace {

struct LanguageKeys {
  std::string_view code;
  RC levels;
  RC dailyLevels;
  RC sections;
};

constexpr LanguageKeys LANGUAGE_KEYS[] = {
    {"en", RC::level_parameters_en_v6, RC::dailylevel_parameters_en_v3, RC::section_parameters_v4},
    {"tr", RC::level_parameters_tr_v5, RC::dailylevel_parameters_tr_v3, RC::section_parameters_v3},
    {"es", RC::level_parameters_es_v3, RC::dailylevel_parameters_es_v4, RC::section_parameters_v3},
    {"ru", RC::level_parameters_ru, RC::dailylevel_parameters_ru, RC::section_parameters_v3},
    {"pt", RC::level_parameters_pt, RC::dailylevel_parameters_pt, RC::section_parameters_v3},
    {"pt-br", RC::level_parameters_br, RC::dailylevel_parameters_br, RC::section_parameters_v3},
};

const LanguageKeys& KeysOf(std::string_view languageCode) {
  // The argument is lowered but the table is not, so codes in the table must be lower case. The
  // whole code must match: "PT-BR" finds "pt-br", while "pt-PT" finds nothing and gets the first
  // row, which must stay English.
  const auto found = std::ranges::find(LANGUAGE_KEYS, ToLowerAscii(languageCode), &LanguageKeys::code);
  return found == std::end(LANGUAGE_KEYS) ? LANGUAGE_KEYS[0] : *found;
}

}  // namespace

RC GameConstants::GetLevelRC(std::string_view languageCode) { return KeysOf(languageCode).levels; }
RC GameConstants::GetDailyLevelRC(std::string_view languageCode) { return KeysOf(languageCode).dailyLevels; }
RC GameConstants::GetSectionRC(std::string_view languageCode) { return KeysOf(languageCode).sections; }

bool GameConstants::ShouldLoadRcDefault(std::string_view key) {
  // "level_parameters_en_v5" has a large prefix but no row, so it is refused.
  // "hardlevel_parameters" does not start with such a prefix and is accepted.
  const bool isLarge = key.starts_with("level_parameters") || key.starts_with("dailylevel_parameters") ||
                       key.starts_with("section_parameters");
  return !isLarge || std::ranges::any_of(LANGUAGE_KEYS, [key](const LanguageKeys& keys) {
    return key == NameOf(keys.levels) || key == NameOf(keys.dailyLevels) || key == NameOf(keys.sections);
  });
}

}  // namespace loramel
