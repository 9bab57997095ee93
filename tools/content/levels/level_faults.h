#pragma once

#include <map>
#include <set>
#include <span>

#include "content/levels/level_curve.h"
#include "content/levels/level_sources.h"
#include "content/levels/number_forms.h"

namespace loramel {

class DawgDictionary;

// The rules that a language's themes, levels and daily parts keep, each broken one told in a sentence that names what
// breaks it. `check`, the build and `levels` all go by these, so that each tool refuses a line once and in the same
// words, and none picks a seed for a line that another would refuse.
class LevelFaults {
 public:
  // Without a dictionary, words are checked only for their form. The language's rules tell a word's plural.
  LevelFaults(const DawgDictionary* dictionary, RudeWords rudeWords, std::string_view languageCode)
      : _dictionary(dictionary), _rudeWords(std::move(rudeWords)), _numberForms(languageCode) {}

  std::vector<std::string> OfTheme(const ThemeSource& theme) const;

  // What no seed can mend. Levels go in the file's order, as it remembers the words and themes of those before.
  std::vector<std::string> OfLine(const LevelSource& level);
  std::vector<std::string> OfLine(const SayingSource& saying) const;

  // What the committed seeds give: a seed still to be picked, none, a board that spells something rude, or one unlike
  // the board that the level curve plans.
  std::vector<std::string> OfBoards(const LevelSource& level) const;
  std::vector<std::string> OfBoards(const SayingSource& saying) const;

  // What keeps one board that a seed makes from serving: a rude word or one of the clues that it spells by chance, or
  // a shape unlike the one that the level curve plans for the level of that number. `OfBoards` asks it of each
  // committed seed, and the board browser of every board that it would offer.
  std::vector<std::string> OfBoard(int levelNumber, std::span<const std::string> clues, int seed,
                                   const CreatedLevel& board) const;
  std::vector<std::string> OfDailyBoard(int seed, const CreatedLevel& board) const;

 private:
  std::vector<std::string> OfWords(const std::vector<std::string>& words) const;
  std::vector<std::string> OfRepeats(const LevelSource& level);
  std::vector<std::string> OfOtherNumbers(int levelNumber, const std::vector<std::string>& words);

  const DawgDictionary* _dictionary;
  RudeWords _rudeWords;
  std::map<std::set<std::string>, int> _levelOfWords;
  std::map<std::string, int> _lastLevelOfTheme;
  std::map<int, std::string> _themeOfLevel;
  std::map<std::string, int> _firstLevelOfWord;
  struct FirstUse {
    int level;
    std::string word;
  };
  NumberForms _numberForms;
  // By the key of each word that the levels had, and of each plural that the rules make of one.
  std::map<std::string, FirstUse> _firstUseOfKey;
  std::map<std::string, FirstUse> _firstUseOfPlural;
};

// Why the picker found no seed for the level's or the part's board that is still "?", among so many tries.
std::string NoSeedFault(const LevelSource& level, int tries);
std::string NoSeedFault(const SayingSource& saying, int tries);

// The sentence for a seed that gives a board unlike the one wanted, as in "Seed 7 makes 9 rows ..., and level 34 wants
// 8 to 10 rows ...". Nothing when the board fits.
std::optional<std::string> ShapeFault(const BoardShape& wanted, std::string_view wantedBy, int seed,
                                      const CreatedLevel& made);

}  // namespace loramel
