#include "content/checks/level_check.h"

#include "content/checks/font_coverage.h"
#include "content/levels/level_faults.h"
#include "content/levels/level_rules.h"
#include "engine/base/unicode.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {

namespace {

// Each way of writing the word with Е or Ё, which a word graph tells apart.
std::vector<std::string> Spellings(const std::string& word) {
  std::vector<std::u32string> spellings{DecodeUtf8(word)};
  for (size_t i = 0; i < spellings.front().size(); ++i) {
    const char32_t letter = spellings.front()[i];
    if (letter != U'Е' && letter != U'Ё') continue;
    for (size_t j = 0, count = spellings.size(); j < count; ++j) {
      std::u32string other = spellings[j];
      other[i] = other[i] == U'Ё' ? U'Е' : U'Ё';
      spellings.push_back(std::move(other));
    }
  }
  std::vector<std::string> texts;
  for (const std::u32string& spelling : spellings) texts.push_back(EncodeUtf8(spelling));
  return texts;
}

// Goes by the same rules as `levels`, and looks at the boards of the seeds that it has picked. The fonts are only
// known once they are built.
class LanguageCheck {
 public:
  LanguageCheck(Project& project, const LevelFolder& folder)
      : _project(project),
        _fonts(project.Fonts()),
        _dictionary(DawgDictionary::LoadFromResources(DictionaryService::ResourceName(folder.LanguageCode()))),
        _faults(&_dictionary, folder.ReadRudeWords(), folder.LanguageCode()) {}

  // The jar pays whatever the graph takes.
  void CheckGraph(const LevelFolder& folder) const {
    const Location list{folder.File(LevelFolder::RUDE_WORDS).path};
    const RudeWords rude = folder.ReadRudeWords();
    for (const std::string& word : rude.Entries()) {
      for (const std::string& spelling : Spellings(word)) {
        if (_dictionary.Contains(spelling))
          _project.Report(list, fmt::format("The word graph takes {}: build the dictionaries again.", spelling));
      }
    }
  }

  void Check(const ThemeSource& theme) const {
    for (const SourceWord& word : theme.words) {
      _fonts.Check(word.text, theme.location);
      _fonts.Check(word.opposite, theme.location);
    }
    Report(theme.location, _faults.OfTheme(theme));
  }

  void Check(const LevelSource& level) {
    _fonts.Check(level.theme, level.location);
    for (const SourceWord& word : level.words) {
      _fonts.Check(word.text, level.location);
      _fonts.Check(word.opposite, level.location);
    }
    // The boards of such a line say less than the fault already named, or nothing at all.
    if (!Report(level.location, _faults.OfLine(level))) Report(level.location, _faults.OfBoards(level));
  }

  void Check(const SayingSource& saying) const {
    _fonts.Check(saying.credit, saying.location);
    for (const SayingSource::Part& part : saying.parts) {
      _fonts.Check(part.quote, saying.location);
      for (const std::string& word : part.words) _fonts.Check(word, saying.location);
    }
    if (!Report(saying.location, _faults.OfLine(saying))) Report(saying.location, _faults.OfBoards(saying));
  }

 private:
  // Tells whether there were any.
  bool Report(const Location& location, const std::vector<std::string>& faults) const {
    for (const std::string& fault : faults) _project.Report(location, fault);
    return !faults.empty();
  }

  Project& _project;
  const FontCoverage& _fonts;
  DawgDictionary _dictionary;
  LevelFaults _faults;
};

}  // namespace

void CheckLevels(Project& project) {
  for (const LevelFolder& folder : LevelFolder::FindAll(project)) {
    project.AddJob([&project, folder] {
      LanguageCheck check(project, folder);
      check.CheckGraph(folder);
      for (const ThemeSource& theme : folder.ReadThemes()) check.Check(theme);
      const std::vector<LevelSource> levels = folder.ReadLevels();
      CheckLevelCount(project, folder, levels);
      for (const LevelSource& level : levels) check.Check(level);
      for (const SayingSource& saying : folder.ReadSayings()) check.Check(saying);
    });
  }
}

}  // namespace loramel
