#pragma once

#include <map>
#include <set>

#include "content/levels/number_forms.h"
#include "content/levels/seed_picker.h"

namespace loramel {

// Makes the next level of a language from its themes, as the level curve plans it.
//
// It takes the theme that has been played least, and of that theme the words that have been played least. Among equals
// the earlier in the file wins, so the plainest themes and words belong at the top and at the front. A theme rests in
// the level order and in the loop past the last level, and the later levels take only words that no level had, in
// either number.
class LevelComposer {
 public:
  // The language's plurals tell which words a later level cannot take.
  LevelComposer(std::vector<ThemeSource> themes, const SeedPicker& picker, bool hasSquareLevels,
                std::string_view languageCode)
      : _themes(std::move(themes)), _picker(picker), _hasSquareLevels(hasSquareLevels), _numberForms(languageCode) {}

  // Takes note of the level that comes next in the order.
  void Follow(const LevelSource& level);
  // With its seeds picked. Nothing when no theme that has rested long enough makes a level.
  std::optional<LevelSource> ComposeNext() const;

 private:
  struct ThemeHistory {
    int useCount = 0;
    int lastLevel = 0;
    std::map<std::string, int> wordUseCounts;
  };

  ThemeHistory HistoryOf(const ThemeSource& theme) const;
  std::vector<const ThemeSource*> RestedThemes(bool ofOpposites) const;
  std::set<std::string> ThemesNearInTheLoop() const;
  bool IsUsed(const SourceWord& word) const;
  bool IsUsedInEitherNumber(const std::string& text) const;
  void NoteUse(const std::string& text);
  std::vector<SourceWord> ChooseWords(const ThemeSource& theme, int attempt) const;
  int NextNumber() const { return _levelCount + 1; }

  std::vector<ThemeSource> _themes;
  const SeedPicker& _picker;
  bool _hasSquareLevels;
  int _levelCount = 0;
  std::map<std::string, ThemeHistory> _history;
  std::map<std::string, int> _lastLevelOfWord;
  std::map<int, std::string> _themeOfLevel;
  std::set<std::set<std::string>> _wordSets;
  NumberForms _numberForms;
  // Of the words that the levels had, and of the plurals that the rules make of them.
  std::set<std::string> _usedKeys;
  std::set<std::string> _usedPlurals;
};

}  // namespace loramel
