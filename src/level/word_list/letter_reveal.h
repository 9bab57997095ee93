#pragma once

#include "core/pools/game_object_pool.h"
#include "level/word_list/letter_reveal_item.h"
#include "level/word_list/word_list_layout.h"

namespace loramel {

struct Word;

// Lets a found word give its letters away: each flies from the board to every place in the list that still hides it.
// Reveals may overlap, and a letter is given only once in a level.
class LetterReveal {
 public:
  // Told of the coins that letters have knocked off the list. The item is one of those that they came from.
  using CoinClaim = std::function<void(WordDisplay&, const std::vector<Vec2>& coinPositions)>;

  explicit LetterReveal(Node& poolParent);

  // A bonus level's: all letters at once, and a coin for each.
  void AnimateLetterReveal(const Word& found, const WordDisplays& displays, CoinClaim claimCoins);
  // One letter after another, with a trail and a tick.
  void AnimateLetterRevealForWordle(const Word& found, const WordDisplays& displays);
  void Reset();

 private:
  struct Gift {
    Handle<Letter> source;
    Handle<WordDisplay> receiver;
    int position;
  };

  std::vector<Gift> GiveLetters(const Word& found, const WordDisplays& displays);
  void Fly(const Gift& gift, std::optional<Color> trailColor, float duration, float delay, Action onLanded = {});

  GameObjectPool<LetterRevealItem> _letterRevealItemPool;
  std::u32string _revealedLetters;
  Scope _level;
};

}  // namespace loramel
