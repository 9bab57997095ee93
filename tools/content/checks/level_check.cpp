#include "content/checks/level_check.h"

#include <yaml-cpp/yaml.h>

#include "content/checks/font_coverage.h"
#include "content/levels/kept_words.h"
#include "content/levels/level_faults.h"
#include "content/levels/level_rules.h"
#include "content/levels/public_lists.h"
#include "content/levels/rude_forms.h"
#include "content/levels/verb_pieces.h"
#include "content/levels/word_lists.h"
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
      if (TakesAnySpelling(word))
        _project.Report(list, fmt::format("The word graph takes {}: build the dictionaries again.", word));
    }
  }

  // Each entry of the public lists that the graph takes is undecided, as no native reader has said that it is an
  // ordinary word.
  void CheckLists(const LevelFolder& folder) const {
    const RudeWords rude = folder.ReadRudeWords();
    const KeptWords kept = KeptWords::Read(folder.File(LevelFolder::KEPT_WORDS), folder.LanguageCode());
    for (const auto& [word, location] : kept.Words()) {
      if (rude.Refuses(EncodeUtf8(word)))
        _project.Report(location, fmt::format("rude.txt refuses {} too: decide one way.", EncodeUtf8(word)));
    }
    for (const PublicEntry& entry : ReadPublicLists(_project, folder.LanguageCode())) {
      if (!kept.Keeps(entry.word) && TakesAnySpelling(entry.word)) {
        _project.Report(entry.location,
                        fmt::format("{} names {}, which the word graph takes: refuse it in levels/{}/rude.txt, or keep "
                                    "it in kept.txt with its ordinary sense.",
                                    entry.list, entry.word, folder.LanguageCode()));
      }
    }
  }

  // forms.txt must hold what the dictionary's rules make of rude.txt now, so that no form of a refused word slips into
  // the graph undecided.
  void CheckForms(const LevelFolder& folder) const {
    const Location file{folder.File(LevelFolder::RUDE_FORMS).path};
    const RudeForms::Forms resolved =
        RudeForms::Parse(RudeForms::ResolvedText(_project, folder), folder.LanguageCode());
    const RudeForms::Forms written = RudeForms::Read(folder);
    for (const auto& [form, word] : resolved) {
      if (!written.contains(form)) {
        _project.Report(file, fmt::format("{}, a form of {} by the dictionary's rules, is decided by no list: run "
                                          "`loramel-content forms`, or keep it in kept.txt with its ordinary sense.",
                                          form, word));
      }
    }
    for (const auto& [form, word] : written) {
      if (!resolved.contains(form))
        _project.Report(file, fmt::format("No refused word makes {} now: run `loramel-content forms`.", form));
    }
  }

  // The pieces that a hyphen cut off a verb, which the build leaves out, must not be back in the graph.
  void CheckVerbPieces(const LevelFolder& folder) const {
    const SourceFile dictionary = _project.Source(fmt::format("dictionaries/{}.yaml", folder.LanguageCode()));
    const YAML::Node rules = dictionary.ReadYaml();
    if (!rules["verb pieces"]) return;
    std::vector<std::string> entries;
    ReadWordList(rules["format"].as<std::string>(), rules["list"].as<std::string>(),
                 [&](const std::string& entry) { entries.push_back(entry); });
    const VerbPieces pieces(rules, {entries.begin(), entries.end()});
    for (const std::string& entry : entries) {
      const std::string word = ToUpper(entry, folder.LanguageCode());
      if (pieces.IsPiece(entry) && _dictionary.Contains(word))
        _project.Report(Location{dictionary.path},
                        fmt::format("The word graph takes {}, a piece of a verb: build the dictionaries again.", word));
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
  bool TakesAnySpelling(const std::string& word) const {
    return std::ranges::any_of(Spellings(word),
                               [&](const std::string& spelling) { return _dictionary.Contains(spelling); });
  }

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
    // Apart, as they read the installed lists: a language whose lists are missing still has its levels checked.
    project.AddJob([&project, folder] {
      const LanguageCheck check(project, folder);
      check.CheckLists(folder);
      check.CheckForms(folder);
      check.CheckVerbPieces(folder);
    });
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
