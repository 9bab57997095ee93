#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "payloads/level_types.h"

namespace loramel {

struct Word;

// Whether a found word gives its letters away to the rest of the list.
constexpr bool HasLetterReveal(LevelType type) { return type == LevelType::BONUS || type == LevelType::WORDLE; }

// Which letters of one word the list shows, and the marked-up texts that say so. A hidden letter is a coin, which the
// player earns by uncovering it, or on some level types a plain asterisk.
class WordMask {
 public:
  // Coins that have flown off keep their places until the word is written out.
  enum class Coins { SHOWN, GONE };

  // `markerName` is the inline sprite that stands before a word with a weekend collectible.
  WordMask(std::shared_ptr<const Word> word, LevelType levelType, const std::string& markerName = {});

  bool IsHidden() const;
  bool HidesBehindCoins() const;
  int Length() const { return static_cast<int>(_letters.size()); }

  // The word as the list spells it: in a level of opposites, its opposite.
  std::string GetWordString() const;
  std::string WithMarker(const std::string& text) const { return _marker + text; }
  // Leaves aside what other words have given away.
  std::string GetTextStringBasedOnType() const;
  std::string GetRevealedString(Coins coins = Coins::SHOWN) const;
  // The two forms that a hidden word can take without the help of other words.
  std::string GetAllHidden() const;
  std::string GetFirstLetterRevealed() const;

  // Both answer in reading order.
  std::vector<int> GetHiddenPositions() const;
  std::vector<int> GetHiddenPositions(char32_t letter) const;
  void Reveal(int position) { _revealedPositions.insert(position); }
  void RevealAll(char32_t letter);

 private:
  bool IsShownByType(int position) const;
  bool IsShown(int position) const { return IsShownByType(position) || _revealedPositions.contains(position); }
  template <class IsVisible>
  std::string Spell(Coins coins, IsVisible isVisible) const;

  std::shared_ptr<const Word> _word;
  std::u32string _letters;
  bool _useAsterisk;
  std::string _marker;
  std::set<int> _revealedPositions;
};

}  // namespace loramel
