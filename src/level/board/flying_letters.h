#pragma once

#include "core/pools/game_object_pool.h"
#include "level/board/letter.h"
#include "level/board/word_found_letter.h"

namespace loramel {

class Text;

// Sends copies of swiped letters from the board to where their word is kept.
class FlyingLetters {
 public:
  static constexpr float EXTRA_WORD_SECONDS = 0.6f;

  explicit FlyingLetters(Node& poolParent);

  // Until the last of a found word's letters has landed in its item.
  static float LandingSeconds(int letterCount);

  // Onto the word's item in the list, if it has one.
  void AnimateWordFoundLetters(const Word& word);
  // They leave one after the other and arrive together.
  void AnimateExtraWordFoundLetters(const Letters& letters, Node& extraWordsButton);

  void Clear() { _pool.ReturnAllObjects(); }

 private:
  void LandOnGlyphs(const Word& word, Text& text, const std::vector<int>& glyphs);
  // Lines up outside the list's paper, then comes in.
  void FlyInto(const Word& word, const Letter& source, Node& destination, Vec2 worldTarget, float finalFontSize,
               float delay, Action onLanded = {});
  void Fly(const Letter& source, Node& destination, Vec2 worldTarget, float finalFontSize, float duration, float delay,
           WordFoundLetter::Approach approach, Action onLanded = {});

  GameObjectPool<WordFoundLetter> _pool;
};

}  // namespace loramel
