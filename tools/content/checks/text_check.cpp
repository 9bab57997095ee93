#include "content/checks/text_check.h"

#include "content/checks/font_coverage.h"
#include "content/steps/texts.h"
#include "engine/base/strings.h"

namespace loramel {

namespace {

// Each "%@" takes the next value, so their number matters. A "{0}" names its value, and may be moved or repeated.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  std::set<std::string> placeholders;
  for (size_t mark = text.find("%@"); mark != text.npos; mark = text.find("%@", mark + 1)) {
    placeholders.insert(std::to_string(placeholders.size()));
  }
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    placeholders.insert(text.substr(open, text.find('}', open) - open + 1));
  }
  return placeholders;
}

void CheckTranslations(Project& project, const FontCoverage& fonts, const TextDefinition& definition) {
  for (const std::string_view language : TEXT_LANGUAGES) {
    if (definition.translations.contains(language)) continue;
    project.Report(definition.location, fmt::format("\"{}\" has no text in {}", definition.key, language));
  }
  const auto english = definition.translations.find("en");
  for (const auto& [language, translation] : definition.translations) {
    if (std::ranges::count(TEXT_LANGUAGES, language) == 0) {
      project.Report(translation.location, fmt::format("\"{}\" is not a language of the game", language));
    }
    if (english != definition.translations.end() &&
        PlaceholdersOf(translation.text) != PlaceholdersOf(english->second.text)) {
      project.Report(translation.location,
                     fmt::format("\"{}\" has other placeholders in {} than in en", definition.key, language));
    }
    fonts.Check(translation.text, translation.location);
  }
}

// Text resources such as the bots' nicknames reach the screen as they stand.
void CheckPlainTexts(Project& project, const FontCoverage& fonts) {
  for (const SourceFile& source : project.Sources("resources", ".txt")) {
    const std::string text = source.Read();
    for (size_t start = 0; start < text.size();) {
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
    if (const auto [first, isNew] = seen.emplace(definition.key, definition.location); !isNew) {
      project.Report(definition.location,
                     fmt::format("\"{}\" is already defined at {}", definition.key, first->second.ToString()));
    }
    CheckTranslations(project, fonts, definition);
  }
}

}  // namespace loramel
