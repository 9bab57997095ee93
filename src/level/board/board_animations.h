#pragma once

#include <optional>

#include "level/board/board_orb.h"
#include "level/board/board_view.h"
#include "level/board/flying_letters.h"
#include "level/board/word_highlight.h"

namespace loramel {

class BoardWordFoundParticleSystem;

using WordHighlights = std::vector<Handle<WordHighlight>>;

struct HintMark {
  Handle<WordHighlight> highlight;
  int colorIndex = 0;
};

// Everything that is drawn on the board besides its letters: capsules, hint dots, orbs, sparks and flying letters, and
// the turn of the shuffle.
class BoardAnimations {
 public:
  explicit BoardAnimations(const BoardView& view);

  void SetBoard(const LetterBoard& board, bool isVerticalLayout);
  // Takes everything off the board, stops what is in flight and turns the board upright.
  void OnReset();

  // A swipe draws a capsule, which ends up as its word's or is taken away.
  void OnDragStart(const Letter& startLetter, int highlightColorIndex, Color highlightColor);
  void OnDrag(float angle, float length);
  void OnWordFound(Word& word, bool withParticle);
  void RemoveSwipeHighlight();
  // `onHit` runs when the letters have arrived.
  void OnExtraWordFound(const Letters& letters, Node& extraWordsButton, Action onHit);

  // A found word's capsule at once, without effects.
  WordHighlight& HandleFoundWordData(const Letter& first, const Letter& last, int colorIndex);
  // In the order in which they were made.
  const WordHighlights& GetFoundWordHighlights() const { return _foundWordHighlights; }

  // An orb brings a dot to the word's first letter.
  void OnHintUsed(Word& word, Vec2 fromWorldPos);
  void RemoveHintHighlight(Word& word);
  // A dot at once. A negative index takes the next colour. For `instant`, see `Letter::SetHinted`.
  HintMark ApplyHintAttackHighlight(Letter& letter, int overrideColorIndex, bool instant);
  void RemoveHintAttackHighlight(Handle<WordHighlight> highlight);
  void PlayHintAttackOrbAnimation(Vec2 wordStartWorldPos, Vec2 wordEndWorldPos, const Letter& targetLetter, Color color,
                                  Action onArrival);

  // Half a turn, with the letters kept upright. Ignored while the board is turning.
  void OnRotateButtonClicked();

 private:
  WordHighlight& StartHighlight(const Letter& letter, Node& layer, float maxThickness, Color color);
  WordHighlight& StartCapsule(const Letter& letter, Color color);
  float Thickness(const Letter& letter) const;
  void OnOrbHit(UntypedGameObjectPool& pool, BoardOrb& orb);

  BoardView _view;
  GameObjectPool<WordHighlight> _wordHighlightPool;
  GameObjectPool<WordHighlightFoundPulse> _wordFoundPulsePool;
  GameObjectPool<BoardHintAnimationPrefab> _hintAnimationPool;
  GameObjectPool<HintAttackOrbPrefab> _hintAttackOrbPool;
  FlyingLetters _flyingLetters;
  Handle<BoardWordFoundParticleSystem> _wordFoundParticleSystem;

  LetterBoard _board;
  bool _isVerticalLayout = false;
  Handle<WordHighlight> _swipeHighlight;
  int _swipeColorIndex = 0;
  WordHighlights _foundWordHighlights;
  Tween _turn;
  Scope _untilReset;
};

}  // namespace loramel
