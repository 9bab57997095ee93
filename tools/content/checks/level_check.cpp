#include "content/checks/level_check.h"

#include <algorithm>

#include "content/checks/font_coverage.h"
#include "content/levels/level_curve.h"
#include "content/levels/level_rules.h"
#include "content/levels/word_rules.h"
#include "engine/base/unicode.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {

namespace {

constexpr int MIN_SAYING_WORDS = 3;
constexpr int MAX_SAYING_WORDS = 5;
constexpr size_t LONG_SAYING_WORD = 5;

class LanguageCheck {
 public:
  LanguageCheck(Project& project, const LevelFolder& folder)
      : _project(project),
        _fonts(project.Fonts()),
        _dictionary(DawgDictionary::LoadFromResources(DictionaryService::ResourceName(folder.LanguageCode()))),
        _rudeWords(folder.ReadRudeWords()) {}

  void Check(const ThemeSource& theme) const {
    for (const SourceWord& word : theme.words) {
      CheckWord(theme.location, word.text);
      if (!word.opposite.empty()) CheckWord(theme.location, word.opposite);
    }
    CheckOpposites(theme.location, theme.words);
  }

  void Check(const LevelSource& level) {
    _fonts.Check(level.theme, level.location);
    const bool wordsAreSound = CheckWords(level.location, level.Texts());
    const bool cluesAreSound = CheckWords(level.location, level.Opposites());
    CheckOpposites(level.location, level.words);
    const auto isHidden = [](const SourceWord& word) { return word.type != WordType::NORMAL; };
    if (level.type == LevelType::KEY_WORD && std::ranges::none_of(level.words, isHidden)) {
      _project.Report(level.location, "A key-word level needs a hidden word.");
    }
    CheckVariety(level);
    // Such words give no board, or one that says less than the fault already named.
    if (!wordsAreSound || !cluesAreSound) return;
    CheckBoard(level.location, [&] { return GenerateCommitted(DEFAULT_STRATEGY, level.Texts(), level.seed); });
    if (level.squareSeed)
      CheckBoard(level.location, [&] { return CommittedSquareLevel(level).CreateBoard(level.number - 1); });
  }

  void Check(const SayingSource& saying) const {
    _fonts.Check(saying.credit, saying.location);
    for (const SayingSource::Part& part : saying.parts) {
      _fonts.Check(part.quote, saying.location);
      const bool wordsAreSound = CheckWords(saying.location, part.words);
      CheckHiddenWordsOf(saying.location, part);
      if (wordsAreSound)
        CheckBoard(saying.location, [&] { return GenerateCommitted(DAILY_STRATEGY, part.words, part.seed); });
    }
  }

 private:
  // A theme's words may hold each other, as the composer never puts two such on one board.
  void CheckWord(const Location& location, const std::string& word) const {
    for (const std::string& fault : WordFaults({word}, &_dictionary)) _project.Report(location, fault);
    _fonts.Check(word, location);
  }

  // Answers whether the words keep the rules that every board's words keep.
  bool CheckWords(const Location& location, const std::vector<std::string>& words) const {
    const std::vector<std::string> faults = WordFaults(words, &_dictionary);
    for (const std::string& fault : faults) _project.Report(location, fault);
    for (const std::string& word : words) _fonts.Check(word, location);
    return faults.empty();
  }

  // A part's board is one puzzle: a handful of words, with at least one long one to give it its width.
  void CheckHiddenWordsOf(const Location& location, const SayingSource::Part& part) const {
    const auto count = std::ssize(part.words);
    if (count < MIN_SAYING_WORDS || count > MAX_SAYING_WORDS) {
      _project.Report(location, fmt::format("\"{}\" should hide {} to {} words, not {}.", part.text, MIN_SAYING_WORDS,
                                            MAX_SAYING_WORDS, count));
    }
    const auto isLong = [](const std::string& word) { return DecodeUtf8(word).size() >= LONG_SAYING_WORD; };
    if (std::ranges::none_of(part.words, isLong)) {
      _project.Report(location,
                      fmt::format("\"{}\" hides no word of {} letters or more.", part.text, LONG_SAYING_WORD));
    }
  }

  void CheckOpposites(const Location& location, const std::vector<SourceWord>& words) const {
    const auto lacksOpposite = [](const SourceWord& word) { return word.opposite.empty(); };
    if (std::ranges::any_of(words, lacksOpposite) && !std::ranges::all_of(words, lacksOpposite)) {
      _project.Report(location, "Either every word has an opposite, or none has.");
    }
  }

  void CheckVariety(const LevelSource& level) {
    const std::vector<std::string> texts = level.Texts();
    const auto [twin, isNew] = _levelOfWords.try_emplace({texts.begin(), texts.end()}, level.number);
    if (!isNew) _project.Report(level.location, fmt::format("Level {} has the same words.", twin->second));
    const int last = std::exchange(_lastLevelOfTheme[level.theme], level.number);
    if (last > 0 && level.number - last <= THEME_REST) {
      _project.Report(level.location, fmt::format("Level {} has the same theme, too short a while before.", last));
    }
  }

  void CheckBoard(const Location& location, const std::function<CreatedLevel()>& generate) const {
    try {
      const auto rude = FindStrayWord(generate(), _rudeWords);
      if (rude) _project.Report(location, fmt::format("The board spells {}. Have another seed picked.", *rude));
    } catch (const Error& error) {
      _project.Report(location, error.what());
    }
  }

  Project& _project;
  const FontCoverage& _fonts;
  DawgDictionary _dictionary;
  std::vector<std::string> _rudeWords;
  std::map<std::set<std::string>, int> _levelOfWords;
  std::map<std::string, int> _lastLevelOfTheme;
};

}  // namespace

void CheckLevels(Project& project) {
  for (const LevelFolder& folder : LevelFolder::FindAll(project)) {
    project.AddJob([&project, folder] {
      LanguageCheck check(project, folder);
      for (const ThemeSource& theme : folder.ReadThemes()) check.Check(theme);
      const std::vector<LevelSource> levels = folder.ReadLevels();
      CheckLevelCount(project, folder, levels);
      for (const LevelSource& level : levels) check.Check(level);
      for (const SayingSource& saying : folder.ReadSayings()) check.Check(saying);
    });
  }
}

}  // namespace loramel
