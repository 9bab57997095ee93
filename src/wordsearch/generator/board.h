#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/random/seeded_random.h"
#include "wordsearch/generator/created_level.h"

namespace loramel {

// A word that waits for its place on a board.
struct CandidateWord {
  explicit CandidateWord(std::string text);

  std::string word;
  std::u32string letters;
};

// A board in the making. It starts as one empty cell, grows while words are placed, is trimmed to them and then filled.
//
// Growth and the fill draw from the board's own generator. Levels are stored as seeds, so the number and order of
// those draws, and of the placements that are offered, can never change.
class Board {
 public:
  struct Cell {
    char32_t letter = 0;
    uint8_t wordCount = 0;
    // A bit for each of the four lines through the cell that a word runs along, whichever way it reads.
    uint8_t lines = 0;
  };

  Board(int randomSeed, int maxRowCount, int maxColumnCount, float firstLetterRatio);
  virtual ~Board() = default;

  int GetSeed() const { return _seed; }
  int GetRowCount() const { return _cells.RowCount(); }
  int GetColumnCount() const { return _cells.ColumnCount(); }
  bool IsAtMaxSize() const { return GetRowCount() >= _maxRowCount && GetColumnCount() >= _maxColumnCount; }
  const Grid<Cell>& GetCells() const { return _cells; }
  const std::vector<PlacedWord>& GetPlacedWords() const { return _placedWords; }

  // Row by row, and for each cell in the order of `Directions`.
  std::vector<Placement> GetPossiblePlacements(const CandidateWord& word, bool allowAdjacentDiagonalWords) const;
  bool CanPlace(const Placement& placement, const CandidateWord& word, bool allowAdjacentDiagonalWords) const;
  // Asks only that the word stays on the board, and throws when it does not.
  void PlaceWord(const CandidateWord& word, const Placement& placement);

  // Adds `size` rows or `size` columns, then as many lines of one kind as bring rows to columns nearest the target.
  virtual void ExpandWithTargetRatio(float targetRatio, int size);
  // Adds up to `length` empty lines on that side, or on both sides of a diagonal. The words keep their cells.
  void Expand(Direction side, int length);
  void RemoveUnusedDimensions();

  // Gives every empty cell a letter of the words. Returns true on failure: when some word would read in two places.
  [[nodiscard]] bool FillEmptyCells();
  // Why the fill failed.
  std::string GetFillReport() const;

  CreatedLevel CreateLevelModel() const;

 protected:
  enum class Line { ROW, COLUMN };

  // The ways in which a word may run.
  virtual std::span<const Direction> Directions() const { return ALL_DIRECTIONS; }

  Line DrawLineToGrow();
  // Uses up its draw even when the board is at its limit.
  void AddLineOnRandomSide(Line line);
  void ApproachRatio(float targetRatio);

 private:
  bool Fits(const Placement& placement, int length) const;
  bool IsFree(const Placement& placement, std::u32string_view letters, bool allowAdjacentDiagonalWords) const;
  // Makes the grid that size, with the old top left cell at `top` and `left`, which may lie outside it.
  void Reframe(int rowCount, int columnCount, int top, int left);
  LetterGrid GetLetters() const;

  Grid<Cell> _cells{1, 1};
  SeededRandom _rng;
  std::vector<PlacedWord> _placedWords;
  std::vector<std::u32string> _placedLetters;
  // The indexes of the words that read twice, over all attempts of the fill.
  std::vector<size_t> _repeatedWords;
  int _seed;
  int _maxRowCount;
  int _maxColumnCount;
  float _firstLetterRatio;
};

}  // namespace loramel
