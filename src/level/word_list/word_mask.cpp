/*
 * Decides letter by letter whether a word of the list is readable, and spells it as marked-up
 * text. A letter shows if the word's type shows it or if its position has been revealed. The text
 * methods all go through `Spell` and differ only in the test they pass to it.
 */
#include "level/word_list/word_mask.h"

#include "engine/base/unicode.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

// Lowered to the middle of the capitals, in cells about as wide as they are.
constexpr const char* ASTERISK = "<mspace=0.56em><voffset=-0.14em>*</voffset></mspace>";
constexpr const char* COIN = "<sprite=0>";
constexpr const char* GAP_AFTER_COIN = "<mspace=0.04em> </mspace>";
constexpr const char* INVISIBLE_COIN = "<color=#FFFFFF00><sprite=0 tint></color>";

bool UseAsterisk(LevelType type) {
  return type == LevelType::WINDY || type == LevelType::HINT_ATTACK || type == LevelType::WORDLE ||
         type == LevelType::KEY_WORD;
}

}  // namespace

// `_letters` reads `_word`, not the moved-from parameter, and so relies on `_word` being declared
// first. In a bonus level, LEVEL with its first letter shown also reveals the last L.
WordMask::WordMask(std::shared_ptr<const Word> word, LevelType levelType, const std::string& markerName)
    : _word(std::move(word)),
      _letters(DecodeUtf8(_word->oppositeWord.empty() ? _word->word : _word->oppositeWord)),
      _useAsterisk(UseAsterisk(levelType)),
      _marker(_word->isWeekendEventWord ? "<sprite name=" + markerName + ">" : "") {
  // A bonus word that starts out with its first letter knows that letter wherever it stands.
  if (levelType == LevelType::BONUS && _word->wordType == WordType::HIDDEN_EXCEPT_FIRST_LETTER) RevealAll(_letters[0]);
}

template <class IsVisible>
std::string WordMask::Spell(Coins coins, IsVisible isVisible) const {
  const char* hidden = _useAsterisk ? ASTERISK : coins == Coins::SHOWN ? COIN : INVISIBLE_COIN;
  std::string text = _marker;
  for (int i = 0; i < Length(); ++i) {
    // The narrow gap goes only between a coin and a visible letter after it. With just the A of
    // CAT shown, the text is coin, gap, A, coin.
    const bool followsCoin = !_useAsterisk && i > 0 && !isVisible(i - 1);
    if (isVisible(i) && followsCoin) text += GAP_AFTER_COIN;
    text += isVisible(i) ? EncodeUtf8(_letters[i]) : hidden;
  }
  return text;
}

// Goes by the word's type alone, so it stays true after every letter has been revealed.
bool WordMask::IsHidden() const { return _word->wordType != WordType::NORMAL; }

bool WordMask::HidesBehindCoins() const { return IsHidden() && !_useAsterisk; }

std::string WordMask::GetWordString() const { return EncodeUtf8(_letters); }

std::string WordMask::GetTextStringBasedOnType() const {
  return Spell(Coins::SHOWN, [this](int position) { return IsShownByType(position); });
}

std::string WordMask::GetRevealedString(Coins coins) const {
  return Spell(coins, [this](int position) { return IsShown(position); });
}

std::string WordMask::GetAllHidden() const {
  // Ignores revealed positions, as does the next method.
  return Spell(Coins::SHOWN, [](int) { return false; });
}

std::string WordMask::GetFirstLetterRevealed() const {
  return Spell(Coins::SHOWN, [](int position) { return position == 0; });
}

std::vector<int> WordMask::GetHiddenPositions() const {
  std::vector<int> positions;
  for (int i = 0; i < Length(); ++i) {
    if (!IsShown(i)) positions.push_back(i);
  }
  return positions;
}

std::vector<int> WordMask::GetHiddenPositions(char32_t letter) const {
  std::vector<int> positions = GetHiddenPositions();
  std::erase_if(positions, [&](int position) { return _letters[position] != letter; });
  return positions;
}

void WordMask::RevealAll(char32_t letter) {
  // Loops over a copy of the positions, so revealing them doesn't disturb the loop.
  for (const int position : GetHiddenPositions(letter)) Reveal(position);
}

bool WordMask::IsShownByType(int position) const {
  return !IsHidden() || (position == 0 && _word->wordType == WordType::HIDDEN_EXCEPT_FIRST_LETTER);
}

}  // namespace loramel
