#pragma once

#include "core/modules/submodule.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/canvas_group.h"
#include "level/board/board_animations.h"
#include "level/board/board_layout.h"
#include "level/board/congrats_ribbons.h"
#include "level/board/saved_words.h"
#include "level/board/weekend_words.h"
#include "payloads/game_modes.h"

namespace loramel {

struct Level;

struct BoardSubmoduleProperties {
  // Made from the template "Level/Board". Its size must follow the group's by its anchors.
  Handle<Node> board;
  // The board sets its height, and in the daily puzzle its width.
  Handle<Node> boardGroupHolder;
  // Its height is the room that the screen has.
  Handle<Node> safeArea;

  // The rest may be left empty.

  // The word list's paper. It gets its height above a vertical board, and the board's width in the daily puzzle.
  Handle<Node> wordDisplayBg;
  // Asks for the height of the board and what stands with it.
  Handle<LayoutElement> boardLayoutElement;
  // The band that highlights drift to at the level's end. Its pivot is its bottom edge.
  Handle<Node> levelEndHighlightMovementConfinement;
  // Where ribbons hide nothing that the player needs. Without it they stand on the board's upper edge.
  Handle<Node> ribbonHolder;
  // What a ribbon stays below: the header with the title, the coins and the gear, or the daily puzzle's saying.
  Handle<Node> ribbonCeiling;
  Handle<Node> hintButton;
  Handle<Node> extraWordsButton;
  // These fade with the board.
  Handle<CanvasGroup> wordDisplayCanvasGroup;
  Handle<CanvasGroup> levelInfoCanvasGroup;
  Handle<CanvasGroup> bottomButtonHolderCanvasGroup;

  std::function<void(const LetterBoard&, float fontSize)> OnLettersCreated;
  // Only in the vertical layout.
  std::function<void(float lineHeight, int lineCount)> OnWordDisplayLineHeightCalculated;
  Action OnExtraWordHit;
  // Nothing while the weekend event hands out no collectibles.
  std::function<std::optional<CollectibleRange>()> GetWeekendCollectibleRange;
};

// The grid of letters, in a level and in the daily puzzle alike. It lays the board out, links each word to its letters
// and keeps their state as words are found and hinted. What moves is left to `animations`.
class BoardSubmodule final : public Submodule {
 public:
  explicit BoardSubmodule(BoardSubmoduleProperties properties);

  void OnLevelCreated(const Level& level, GameMode mode);
  // Every cell must be on the board.
  void HandleSaveData(const std::vector<FoundWordSaveData>& foundWords,
                      const std::vector<HintedLetterSaveData>& hintedLetters,
                      const std::vector<std::string>& disabledLetterCoordinates);
  const LetterBoard& GetBoard() const { return _board; }
  void ResetBoard();

  // A swipe and its outcomes
  void OnDragStart(const Letter& startLetter, int colorSchemeIndex, Color highlightColor) {
    animations.OnDragStart(startLetter, colorSchemeIndex, highlightColor);
  }
  void OnWordFound(const std::shared_ptr<Word>& word);
  void OnExtraWord(const Letters& letters);
  void OnWordFailed() { animations.RemoveSwipeHighlight(); }
  void OnInvalidWord() { animations.RemoveSwipeHighlight(); }
  void OnExtraWordFoundAgain() { animations.RemoveSwipeHighlight(); }
  void OnExtraWordsFull() { animations.RemoveSwipeHighlight(); }

  // Helps
  void ShuffleButtonClicked() { animations.OnRotateButtonClicked(); }
  void HintUsed(Word& word);
  HintMark ApplyHintAttackHighlight(Letter& letter, int overrideColorIndex, bool instant) {
    return animations.ApplyHintAttackHighlight(letter, overrideColorIndex, instant);
  }
  void RemoveHintAttackHighlight(Handle<WordHighlight> highlight) { animations.RemoveHintAttackHighlight(highlight); }
  // No mark is made when the letter has been found, or the level has ended, by the time that the orb arrives.
  void PlayHintAttackWithAnimation(Letter& targetLetter, Vec2 wordStartWorldPos, Vec2 wordEndWorldPos,
                                   int orbColorIndex, std::function<void(const HintMark&)> onHighlightReady);

  // The level's end
  void OnLevelEnd() { _levelCompleted = true; }
  // Lays a capsule over every word that is left, as its `hintHighlight`.
  WordHighlights PlaceUnfoundHighlights();
  const WordHighlights& GetFoundWordHighlights() const { return animations.GetFoundWordHighlights(); }
  // x is the upper bound and y the lower.
  Vec2 GetMinAndMaxHighlightPosition() const;
  // Fades everything but the highlights.
  void LevelEndAnimation(float duration);
  void OnHomeButtonClicked() { _ribbons.KillAnimations(); }

 private:
  BoardSubmoduleProperties _properties;
  BoardView _view;

 public:
  BoardAnimations animations;

 private:
  void OnReset() override { ResetBoard(); }
  void OnDestroy() override { ResetBoard(); }

  void ShowBoardElements();
  bool HandleWeekendWords();
  void HandleBoardLayout(const BoardLayout& layout, BoardLayoutKind kind);
  void HandleWordDisplaySize(bool hasWeekendCollectibles);
  void CreateLetters(const LetterGrid& characters, const BoardLayout& layout, BoardLayoutKind kind);
  void LinkWords();

  Letter& LetterAt(SavedCell cell) const;
  void RestoreHint(const HintedLetterSaveData& saved);
  void RestoreFoundWord(const FoundWordSaveData& saved);

  GameObjectPool<Letter> _letterPool;
  CongratsRibbons _ribbons;
  // The daily puzzle narrows the group to each board, so the next one starts from this.
  float _fullGroupWidth;

  LetterBoard _board;
  Words _words;
  bool _levelCompleted = false;
  Scope _level;
};

}  // namespace loramel
