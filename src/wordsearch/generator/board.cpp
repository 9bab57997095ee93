/*
 * Holds the grid on which a level is built, from an empty board to the finished model. Words are
 * tested against the cells' letters, line bits and word counts, and `PlaceWord` updates these
 * together with the lists of placed words. Growing and trimming both go through `Reframe`, which
 * moves cells and placements alike. `FillEmptyCells` comes after the placing and trimming, because
 * its letters look like used cells to both. Random choices draw from the one `_rng`, so the order
 * of calls affects the result for a seed.
 */
#include "wordsearch/generator/board.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/unicode.h"
#include "wordsearch/generator/letter_fill.h"

namespace loramel {
namespace {

constexpr int MAX_WORDS_PER_CELL = 2;

// Directions whose numbers differ by 4 share a bit: 1 and 5 both give 2. A cell thus remembers
// lines, not the way a word runs along them.
uint8_t LineBit(Direction direction) { return 1 << static_cast<int>(direction) % 4; }

float Ratio(int rows, int columns) { return static_cast<float>(rows) / static_cast<float>(columns); }

}  // namespace

// Decodes `word` because `text` has been moved from by then, which needs `word` to be declared
// ahead of `letters`.
CandidateWord::CandidateWord(std::string text) : word(std::move(text)), letters(DecodeUtf8(word)) {}

Board::Board(int randomSeed, int maxRowCount, int maxColumnCount, float firstLetterRatio)
    : _rng(randomSeed),
      _seed(randomSeed),
      _maxRowCount(maxRowCount),
      _maxColumnCount(maxColumnCount),
      _firstLetterRatio(firstLetterRatio) {}

std::vector<Placement> Board::GetPossiblePlacements(const CandidateWord& word, bool allowAdjacentDiagonalWords) const {
  const std::span<const Direction> directions = Directions();
  const int reach = static_cast<int>(word.letters.size()) - 1;

  // Going direction by direction lets the loops skip every start from which the word would leave the board.
  Grid<uint8_t> legal(GetRowCount(), GetColumnCount());
  size_t count = 0;
  for (size_t d = 0; d < directions.size(); ++d) {
    // The offset from first to last letter. Five letters with a column step of -1 give -4, so on
    // 10 columns the starts are 4 to 9; with a step of 1 they are 0 to 5.
    const Vec2Int span = GridStep(directions[d]) * reach;
    for (int row = std::max(0, -span.y); row < GetRowCount() - std::max(0, span.y); ++row) {
      for (int column = std::max(0, -span.x); column < GetColumnCount() - std::max(0, span.x); ++column) {
        if (!IsFree({row, column, directions[d]}, word.letters, allowAdjacentDiagonalWords)) continue;
        legal(row, column) |= 1 << d;
        ++count;
      }
    }
  }

  std::vector<Placement> placements;
  placements.reserve(count);
  // Lists the placements by row, then column, then direction, although the search above went
  // direction by direction. It ends with the row that supplies the last one.
  for (int row = 0; placements.size() < count; ++row) {
    for (int column = 0; column < GetColumnCount(); ++column) {
      // Clearing the lowest set bit each time visits the directions in ascending order: 0b101
      // gives 0 and then 2.
      for (unsigned bits = legal(row, column); bits != 0; bits &= bits - 1) {
        placements.push_back({row, column, directions[std::countr_zero(bits)]});
      }
    }
  }
  return placements;
}

bool Board::CanPlace(const Placement& placement, const CandidateWord& word, bool allowAdjacentDiagonalWords) const {
  return Fits(placement, static_cast<int>(word.letters.size())) &&
         IsFree(placement, word.letters, allowAdjacentDiagonalWords);
}

bool Board::Fits(const Placement& placement, int length) const {
  return length > 0 && _cells.Contains(placement.row, placement.column) &&
         _cells.Contains(placement.RowAt(length - 1), placement.ColumnAt(length - 1));
}

// Does not check the bounds itself: `CanPlace` asks `Fits` first, and `GetPossiblePlacements`
// limits its starts.
inline bool Board::IsFree(const Placement& placement, std::u32string_view letters,
                          bool allowAdjacentDiagonalWords) const {
  const uint8_t line = LineBit(placement.direction);
  const Vec2Int step = GridStep(placement.direction);
  // The highlights of two diagonal words that lie side by side would overlap.
  const bool needsGap = !allowAdjacentDiagonalWords && IsDiagonal(placement.direction);
  int row = placement.row;
  int column = placement.column;
  for (const char32_t letter : letters) {
    const Cell& cell = _cells(row, column);
    // A letter already there may be shared only if it is the same, belongs to fewer than two
    // words, and none of them runs along this line. Words may cross, but not overlap lengthwise.
    if (cell.letter != 0 && (cell.letter != letter || cell.wordCount >= MAX_WORDS_PER_CELL || (cell.lines & line))) {
      return false;
    }
    if (needsGap) {
      // The cells above and below a diagonal's cell lie on the two parallel diagonals next to it,
      // so the same line bit there means a neighbour side by side.
      if (row > 0 && (_cells(row - 1, column).lines & line)) return false;
      if (row + 1 < GetRowCount() && (_cells(row + 1, column).lines & line)) return false;
    }
    row += step.y;
    column += step.x;
  }
  return true;
}

// Throws when the word leaves the board, but overwrites letters that differ. Whether they agree is
// for `CanPlace` to tell beforehand.
void Board::PlaceWord(const CandidateWord& word, const Placement& placement) {
  const int length = static_cast<int>(word.letters.size());
  if (!Fits(placement, length)) Fail("Board: {} runs off the board.", ToString(PlacedWord{word.word, placement}));
  for (int i = 0; i < length; ++i) {
    Cell& cell = _cells(placement.RowAt(i), placement.ColumnAt(i));
    cell.letter = word.letters[i];
    cell.lines |= LineBit(placement.direction);
    ++cell.wordCount;
  }
  _placedWords.push_back({word.word, placement});
  // Kept in step with `_placedWords`: the indices that `FillLetters` returns for this list are
  // used on that one.
  _placedLetters.push_back(word.letters);
}

void Board::ExpandWithTargetRatio(float targetRatio, int size) {
  const Line line = DrawLineToGrow();
  for (int i = 0; i < size; ++i) AddLineOnRandomSide(line);
  ApproachRatio(targetRatio);
}

Board::Line Board::DrawLineToGrow() {
  // The draw comes before the limit check, so it is used up even when the rows are full. Columns
  // are then chosen without looking at their own limit, which `Expand` enforces.
  return _rng.Next(2) == 0 && GetRowCount() < _maxRowCount ? Line::ROW : Line::COLUMN;
}

void Board::AddLineOnRandomSide(Line line) {
  const bool drewOne = _rng.Next(2) == 1;
  if (line == Line::ROW) {
    Expand(drewOne ? Direction::S : Direction::N, 1);
  } else {
    Expand(drewOne ? Direction::W : Direction::E, 1);
  }
}

void Board::ApproachRatio(float targetRatio) {
  const int rows = GetRowCount();
  const int columns = GetColumnCount();
  const Line line = Ratio(rows, columns) < targetRatio ? Line::ROW : Line::COLUMN;
  const auto distanceWith = [&](int added) {
    return std::abs((line == Line::ROW ? Ratio(rows + added, columns) : Ratio(rows, columns + added)) - targetRatio);
  };
  // Counted from the size at the start: lines that the limit refuses still use up their draws.
  for (int added = 0; distanceWith(added + 1) < distanceWith(added); ++added) AddLineOnRandomSide(line);
}

// Grows by up to `length` lines, cut to what the limits leave. A diagonal side grows rows and
// columns at once.
void Board::Expand(Direction side, int length) {
  const Vec2Int step = GridStep(side);
  if (step == Vec2Int(0)) Fail("Board: {} is no direction.", static_cast<int>(side));
  const int rows = step.y != 0 ? std::max(0, std::min(length, _maxRowCount - GetRowCount())) : 0;
  const int columns = step.x != 0 ? std::max(0, std::min(length, _maxColumnCount - GetColumnCount())) : 0;
  if (rows == 0 && columns == 0) return;
  // With a negative step the new lines go in front, so the old cells shift: two rows added there
  // turn row 0 into row 2.
  Reframe(GetRowCount() + rows, GetColumnCount() + columns, step.y < 0 ? rows : 0, step.x < 0 ? columns : 0);
}

void Board::RemoveUnusedDimensions() {
  // Without letters the bounds below would stay inverted and give a meaningless size.
  if (_placedWords.empty()) return;
  Vec2Int min(GetColumnCount(), GetRowCount());
  Vec2Int max(0);
  for (int row = 0; row < GetRowCount(); ++row) {
    for (int column = 0; column < GetColumnCount(); ++column) {
      if (_cells(row, column).letter == 0) continue;
      min = glm::min(min, {column, row});
      max = glm::max(max, {column, row});
    }
  }
  // Letters in rows 2 to 5 and columns 1 to 4 leave a 4 by 4 board, shifted by -2 and -1.
  Reframe(max.y - min.y + 1, max.x - min.x + 1, -min.y, -min.x);
}

// `top` and `left` say where the old first cell lands in the new grid; negative values crop. Only
// the overlap of both frames is copied, and the placements must shift too or they would point at
// other cells.
void Board::Reframe(int rowCount, int columnCount, int top, int left) {
  Grid<Cell> cells(rowCount, columnCount);
  const int firstColumn = std::max(0, left);
  const int width = std::min(columnCount, left + GetColumnCount()) - firstColumn;
  for (int row = std::max(0, top); row < std::min(rowCount, top + GetRowCount()); ++row) {
    std::copy_n(&_cells(row - top, firstColumn - left), width, &cells(row, firstColumn));
  }
  _cells = std::move(cells);
  for (PlacedWord& word : _placedWords) {
    word.placement.row += top;
    word.placement.column += left;
  }
}

// Returns true on failure, that is, when some placed words turned out repeated. Word counts stay
// as they are, so filled cells never count as intersections.
bool Board::FillEmptyCells() {
  LetterGrid letters = GetLetters();
  _repeatedWords = FillLetters(letters, _placedLetters, _firstLetterRatio, _rng);
  auto letter = letters.begin();
  for (Cell& cell : _cells) cell.letter = *letter++;
  return !_repeatedWords.empty();
}

std::string Board::GetFillReport() const {
  std::string report = "Could not fill empty cells with letters: ";
  for (const size_t index : _repeatedWords) report += _placedWords[index].word + " ";
  return report;
}

LetterGrid Board::GetLetters() const {
  LetterGrid letters(GetRowCount(), GetColumnCount());
  std::ranges::transform(_cells, letters.begin(), &Cell::letter);
  return letters;
}

CreatedLevel Board::CreateLevelModel() const {
  CreatedLevel level{.rowCount = GetRowCount(),
                     .columnCount = GetColumnCount(),
                     .usedSeed = _seed,
                     .board = GetLetters(),
                     .words = _placedWords};
  for (int row = 0; row < GetRowCount(); ++row) {
    for (int column = 0; column < GetColumnCount(); ++column) {
      if (_cells(row, column).wordCount != MAX_WORDS_PER_CELL) continue;
      ++level.intersectionCount;
      // Adds 0 or 1, so a crossing where both words begin counts once.
      level.firstLetterIntersectionCount += std::ranges::any_of(_placedWords, [&](const PlacedWord& word) {
        return word.placement.row == row && word.placement.column == column;
      });
    }
  }
  return level;
}

}  // namespace loramel
