#include "core/localization/plural_form.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/error.h"

namespace loramel {
namespace {

constexpr std::array<std::string_view, 6> FORM_NAMES = {"zero", "one", "two", "few", "many", "other"};

// Every rule of the six languages repeats within the last two digits of a count, apart from the form that Spanish and
// Portuguese keep for whole millions, which no count in the game reaches. So the counts below a thousand show every
// form that a text needs; a million coins would read in the form "other".
constexpr int64_t COUNTS_THAT_SHOW_EVERY_FORM = 1000;

// The locale whose rules a language follows: plain "pt" would give Portugal the Brazilian rules.
const char* RulesLocaleOf(DevadLanguage language) {
  switch (language) {
    case DevadLanguage::TURKISH: return "tr";
    case DevadLanguage::ENGLISH: return "en";
    case DevadLanguage::SPANISH: return "es";
    case DevadLanguage::RUSSIAN: return "ru";
    case DevadLanguage::PORTUGUESE: return "pt_PT";
    case DevadLanguage::PORTUGUESE_BRAZIL: return "pt_BR";
  }
  return "en";
}

std::unique_ptr<icu::PluralRules> LoadRules(DevadLanguage language) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(RulesLocaleOf(language)), status));
  if (U_FAILURE(status) || !rules) Fail("The plural rules of {} are missing.", InfoOf(language).code);
  return rules;
}

// The rules are read once and never change; selecting from them is safe from the content tool's threads too.
const icu::PluralRules& RulesOf(DevadLanguage language) {
  static const auto rules = [] {
    std::array<std::unique_ptr<icu::PluralRules>, LANGUAGES.size()> loaded;
    for (size_t i = 0; i < LANGUAGES.size(); ++i) loaded[i] = LoadRules(LANGUAGES[i].language);
    return loaded;
  }();
  const auto place = std::ranges::find(LANGUAGES, language, &LanguageInfo::language) - LANGUAGES.begin();
  return *rules[place];
}

}  // namespace

std::string_view NameOf(PluralForm form) { return FORM_NAMES[static_cast<size_t>(form)]; }

std::optional<PluralForm> FindPluralForm(std::string_view name) {
  const auto found = std::ranges::find(FORM_NAMES, name);
  if (found == FORM_NAMES.end()) return std::nullopt;
  return static_cast<PluralForm>(found - FORM_NAMES.begin());
}

PluralForm PluralFormOf(DevadLanguage language, int64_t count) {
  std::string name;
  RulesOf(language).select(static_cast<double>(count)).toUTF8String(name);
  return FindPluralForm(name).value_or(PluralForm::OTHER);
}

std::vector<PluralFormUse> PluralFormsOf(DevadLanguage language) {
  std::vector<PluralFormUse> uses;
  for (int64_t count = 0; count < COUNTS_THAT_SHOW_EVERY_FORM; ++count) {
    const PluralForm form = PluralFormOf(language, count);
    if (std::ranges::find(uses, form, &PluralFormUse::form) == uses.end()) uses.push_back({form, count});
  }
  std::ranges::sort(uses, {}, &PluralFormUse::form);
  return uses;
}

std::string CountFormKey(std::string_view key, PluralForm form) {
  return fmt::format("{}{}{}", key, COUNT_FORM_MARK, NameOf(form));
}

}  // namespace loramel
