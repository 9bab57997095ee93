#pragma once

#include <set>
#include <string>
#include <vector>

#include "wordsearch/generator/direction.h"
#include "wordsearch/generator/grid.h"

namespace loramel {

// The line that is drawn from the start letter's centre.
struct SwipeOnDragModel {
  float angle = 0;
  float length = 0;
};

// How far towards the next letter the finger must be for it to join, as a share of the way.
struct SnapFactors {
  float letter = 0.5f;
  // For the letter that completes one of the level's words.
  float correctWord = 0.3f;
};

struct SwipeCell {
  char32_t character = 0;
  Vec2 position{0};
  // A path stops before it.
  bool isBlocked = false;
};

// Turns a finger's movement into a straight run of cells. It knows nothing of the screen.
//
// The path does not follow the finger cell by cell: the finger's angle around the start picks one of eight directions,
// and its distance along that direction the number of letters. A cell's x is its column and its y its row.
class SwipePath {
 public:
  // At least two rows and two columns, evenly spaced.
  void SetBoard(Grid<SwipeCell> board, SnapFactors snap);
  void SetWords(const std::vector<std::string>& words);
  void SetBlocked(Vec2Int cell, bool blocked) { _board(cell.y, cell.x).isBlocked = blocked; }

  Vec2Int NearestCell(Vec2 point) const;

  // Times are in seconds.
  void Begin(Vec2Int start, Vec2 finger, double now);
  // Once a frame. Any number of letters can join in one call, but only one can leave. True when the path has turned.
  bool Follow(Vec2 finger, double now);
  // A letter that has only just joined is dropped when the path spells a word without it: the finger overshot.
  void Lift(double now);
  void Clear();

  const std::vector<Vec2Int>& Cells() const { return _cells; }
  const std::u32string& GetText() const { return _text; }
  SwipeOnDragModel DragLine() const;

 private:
  const SwipeCell& At(Vec2Int cell) const { return _board(cell.y, cell.x); }
  bool DirectionAllowed(Vec2Int from, Direction direction) const;
  bool CanGrow() const { return DirectionAllowed(_cells.back(), _direction); }
  Vec2Int NextCell() const { return _cells.back() + GridStep(_direction); }
  float StepDistance() const;
  float LengthTo(Vec2 point) const;

  bool HandleDirection(Vec2 finger, double now);
  void HandleLastFrameDragDirection(Vec2 finger);
  bool IsOneLetterFromWord() const;
  void BuildPath(double now);
  void Select(Vec2Int cell, double now);
  void DeselectLast();

  Grid<SwipeCell> _board;
  SnapFactors _snap;
  // The level's words, and those words without their last letter, each in both directions.
  std::set<std::u32string> _validWords;
  std::set<std::u32string> _validCropped;

  std::vector<Vec2Int> _cells;
  std::u32string _text;
  // Kept from swipe to swipe.
  Direction _direction = Direction::E;
  float _fingerLength = 0;
  Vec2 _lastFinger{0};
  bool _isMovingForward = false;
  double _lastSelectTime = 0;
};

}  // namespace loramel
