#pragma once

#include "core/pools/game_object_pool.h"
#include "level/board/letter.h"
#include "level/board/word_found_letter.h"

namespace loramel {

class ParticleSystem;

// The gust that crosses the board and takes copies of the removed letters with it.
class SecondHintSubmoduleAnimations {
 public:
  SecondHintSubmoduleAnimations(Node& board, Node& wholeCanvas);

  // The copies cover their letters at once and lift off, one after another, after the delay.
  void AnimateLetters(const Letters& letters, float delay);
  void Reset();

 private:
  void FlyAway(WordFoundLetter& copy, float delay);

  Handle<Node> _letterParent;
  Handle<Node> _wholeCanvas;
  Handle<ParticleSystem> _particleSystem;
  GameObjectPool<WordFoundLetter> _placeHolderLetterPool;
  Scope _level;
};

}  // namespace loramel
