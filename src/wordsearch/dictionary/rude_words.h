#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "wordsearch/generator/level_generator.h"

namespace loramel {

// The words that a game for all ages never pays for in the jar and never lets a board spell by chance: slurs, sexual
// and scatological words, the common insults.
//
// Its source, `rude.txt` beside a language's levels, is one word or more a line, in any case; `#` opens a comment line.
// A word that ends in `*` is a stem: every word that holds it is rude too, as every word that holds FUCK is. Other
// words count only whole, so CLASS stays a word although it holds ASS. Е and Ё count as one letter throughout.
class RudeWords {
 public:
  // "Dictionaries/ruRude"
  static std::string ResourceName(std::string_view languageCode);

  // None: nothing is refused.
  RudeWords() = default;
  // Cased by the language's own rules, as the boards are.
  static RudeWords Parse(std::string_view source, std::string_view languageCode);
  static RudeWords LoadFromResources(std::string_view languageCode);

  // The word as a board spells it, in capitals.
  bool Refuses(std::string_view word) const;
  // The first of them that the board spells outside its own words, as the jar would then pay it or a player read it.
  std::optional<std::string> FindOnBoard(const CreatedLevel& level) const;

  // Whole words and stems alike, each as its source spells it in capitals but without its `*`.
  const std::vector<std::string>& Entries() const { return _entries; }

 private:
  std::vector<std::string> _entries;
  std::unordered_set<std::u32string> _wholeWords;
  std::vector<std::u32string> _stems;
};

// Refuses a board that spells one of them, for `LevelGenerator::SetBoardVeto`. The words must outlive the generator.
LevelGenerator::BoardVeto RudeWordVeto(const RudeWords& rude);

}  // namespace loramel
