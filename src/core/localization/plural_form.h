#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/devad_language.h"

namespace loramel {

// The forms that a language gives a word after a number, named as the common locale data names them: Russian says
// "1 слово" (ONE), "2 слова" (FEW) and "5 слов" (MANY), English only "1 word" (ONE) and "5 words" (OTHER).
enum class PluralForm { ZERO, ONE, TWO, FEW, MANY, OTHER };

// "few"
std::string_view NameOf(PluralForm form);
std::optional<PluralForm> FindPluralForm(std::string_view name);

// The form that the language's own rules choose for a count: Portugal says "0 níveis", Brazil "0 nível", and
// Russian "21 уровень" but "22 уровня".
PluralForm PluralFormOf(DevadLanguage language, int64_t count);

struct PluralFormUse {
  PluralForm form;
  // The smallest count that takes it.
  int64_t example;
};

// The forms that the counts of the game take in the language, which every text about a count gives, in the order of
// the enumeration.
std::vector<PluralFormUse> PluralFormsOf(DevadLanguage language);

// The string table keeps each form of a count text under its own key, the text's key, this mark and the form's name:
// "wordTaskText|few".
constexpr std::string_view COUNT_FORM_MARK = "|";
std::string CountFormKey(std::string_view key, PluralForm form);

}  // namespace loramel
