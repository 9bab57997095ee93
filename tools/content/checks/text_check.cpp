/*
 * Checks the text definitions one after another, and the plain text resources line by line. A
 * definition is held against the list of languages, the plural forms that each language needs, the
 * placeholders of its English text and the fonts. All of it runs on the calling thread, and a
 * fault found in one respect seldom ends the other checks of that definition, so one run can name
 * several.
 */
#include "content/checks/text_check.h"

#include "content/checks/font_coverage.h"
#include "content/steps/texts.h"
#include "core/localization/plural_form.h"
#include "engine/base/strings.h"

namespace loramel {

namespace {

// Each "%@" takes the next value, so their number matters. A "{0}" names its value, and may be moved or repeated.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  // The set's size serves as the number of the next "%@", so two of them give "0" and "1", while
  // "{0} of {0}" gives just "{0}". Comparing two such sets ignores order.
  std::set<std::string> placeholders;
  for (size_t mark = text.find("%@"); mark != text.npos; mark = text.find("%@", mark + 1)) {
    placeholders.insert(std::to_string(placeholders.size()));
  }
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    // In "Day {0}" the braces are at 4 and 6, so 6 - 4 + 1 = 3 characters are taken, braces
    // included.
    placeholders.insert(text.substr(open, text.find('}', open) - open + 1));
  }
  return placeholders;
}

// The text whose marks every other must have: the English one, or its form for most counts.
std::optional<std::string> ReferenceText(const TextDefinition& definition) {
  // Without an English text there is no reference, and the caller then skips the comparison of
  // placeholders.
  const auto english = definition.translations.find("en");
  if (english == definition.translations.end()) return std::nullopt;
  const auto& forms = english->second.forms;
  if (forms.empty()) return english->second.text;
  const auto other = std::ranges::find(forms, "other", &std::pair<std::string, std::string>::first);
  // The list is not empty here, so back() is valid when no form is called "other".
  return other == forms.end() ? forms.back().second : other->second;
}

std::string NamesOf(const std::vector<PluralFormUse>& uses) {
  std::string names;
  for (const PluralFormUse& use : uses) names += (names.empty() ? "" : ", ") + std::string(NameOf(use.form));
  return names;
}

// Each form that the language's rules choose for some count, and no other.
void CheckForms(Project& project, const TextDefinition& definition, std::string_view code,
                const TextDefinition::Translation& translation) {
  const auto language = FindLanguageOfCode(code);
  if (!language) return;
  // Ends here, as otherwise each needed form would be reported as lacking too.
  if (translation.forms.empty()) {
    return project.Report(translation.location,
                          fmt::format("\"{}\" is about a count and needs its forms in {}", definition.key, code));
  }
  // Two passes follow, one for needless forms and one for lacking ones. Where a language needs
  // "one" and "other", a translation with "one" and "few" gets a report from each.
  const std::vector<PluralFormUse> needed = PluralFormsOf(*language);
  for (const auto& [name, text] : translation.forms) {
    const auto form = FindPluralForm(name);
    // A name that is no plural form at all fails the first test and gets the same report as an
    // unused one.
    if (form && std::ranges::find(needed, *form, &PluralFormUse::form) != needed.end()) continue;
    project.Report(translation.location, fmt::format("\"{}\" gives the form \"{}\", which {} does not use; it takes {}",
                                                     definition.key, name, code, NamesOf(needed)));
  }
  for (const PluralFormUse& use : needed) {
    if (std::ranges::find(translation.forms, NameOf(use.form), &std::pair<std::string, std::string>::first) !=
        translation.forms.end()) {
      continue;
    }
    project.Report(translation.location, fmt::format("\"{}\" lacks the form \"{}\" in {}, which a count of {} takes",
                                                     definition.key, NameOf(use.form), code, use.example));
  }
}

void CheckTranslations(Project& project, const FontCoverage& fonts, const TextDefinition& definition) {
  for (const std::string_view language : TEXT_LANGUAGES) {
    if (definition.translations.contains(language)) continue;
    project.Report(definition.location, fmt::format("\"{}\" has no text in {}", definition.key, language));
  }
  const std::optional<std::string> reference = ReferenceText(definition);
  const bool isCount = definition.IsCount();
  for (const auto& [language, translation] : definition.translations) {
    // The report does not end the turn: the translation still has its placeholders and characters
    // checked.
    if (std::ranges::count(TEXT_LANGUAGES, language) == 0) {
      project.Report(translation.location, fmt::format("\"{}\" is not a language of the game", language));
    }
    if (isCount) CheckForms(project, definition, language, translation);
    const auto texts = translation.Texts();
    // Each form must match, so "one day" beside "{0} days" is a fault even in English. However
    // many forms differ, a language gets one report.
    if (reference && std::ranges::any_of(texts, [&](auto text) {
          return PlaceholdersOf(std::string(text)) != PlaceholdersOf(*reference);
        })) {
      project.Report(translation.location,
                     fmt::format("\"{}\" has other placeholders in {} than in en", definition.key, language));
    }
    for (const std::string_view text : texts) fonts.Check(text, translation.location);
  }
}

// Text resources such as the bots' nicknames reach the screen as they stand.
void CheckPlainTexts(Project& project, const FontCoverage& fonts) {
  for (const SourceFile& source : project.Sources("resources", ".txt")) {
    const std::string text = source.Read();
    for (size_t start = 0; start < text.size();) {
      // A last line without a newline ends at the text's size; start then moves past it and the
      // loop stops.
      const size_t end = std::min(text.find('\n', start), text.size());
      const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
      fonts.Check(line, Location::Of(source.path, text, start));
      start = end + 1;
    }
  }
}

}  // namespace

void CheckTexts(Project& project) {
  const FontCoverage& fonts = project.Fonts();
  CheckPlainTexts(project, fonts);
  std::map<std::string, Location> seen;
  for (const TextDefinition& definition : ReadTextDefinitions(project)) {
    // emplace leaves the first entry in place, so a third definition is reported against the first
    // one, not the second.
    if (const auto [first, isNew] = seen.emplace(definition.key, definition.location); !isNew) {
      project.Report(definition.location,
                     fmt::format("\"{}\" is already defined at {}", definition.key, first->second.ToString()));
    }
    CheckTranslations(project, fonts, definition);
  }
}

}  // namespace loramel
