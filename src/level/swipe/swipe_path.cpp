/*
 * Updates the path on each Follow from two measures: the direction of the finger from the first
 * cell, and its distance along that direction. _cells and _text change together, one character for
 * each cell. The helpers read the first and last cell without asking whether there is one, so
 * SetBoard and then Begin must come before Follow and DragLine.
 */
#include "level/swipe/swipe_path.h"

#include "engine/base/unicode.h"

namespace loramel {
namespace {

constexpr double OVERSHOOT_TOLERANCE_IN_MILLISECONDS = 200;
constexpr float SECTOR_DEGREES = 45;
constexpr float LEAST_MOVEMENT = 1e-5f;

// Directions count clockwise and angles counter-clockwise.
int Mirrored(int eighths) { return (8 - eighths) % 8; }
float AngleOf(Direction direction) { return Mirrored(static_cast<int>(direction)) * SECTOR_DEGREES; }

Direction DirectionOf(Vec2 offset) {
  if (offset == Vec2(0)) return Direction::E;
  const float angle = Repeat(Degrees(std::atan2(offset.y, offset.x)), 360);
  if (angle >= 360 - SECTOR_DEGREES / 2) return Direction::E;
  // Each direction covers the 45 degrees around it. At 100 degrees, 100 / 45 - 0.5 is 1.72, which
  // is rounded up to 2 and mirrored to index 6.
  return ALL_DIRECTIONS[Mirrored(CeilToInt(angle / SECTOR_DEGREES - 0.5f))];
}

// How far `offset` goes with the direction along each axis. Rows grow downwards, and the screen's y upwards.
Vec2 Progress(Vec2 offset, Direction direction) { return offset * Vec2(GridStep(direction)) * Vec2(1, -1); }

void AddBothWays(std::set<std::u32string>& set, const std::u32string& text) {
  set.insert(text);
  set.emplace(text.rbegin(), text.rend());
}

}  // namespace

void SwipePath::SetBoard(Grid<SwipeCell> board, SnapFactors snap) {
  Clear();
  _board = std::move(board);
  _snap = snap;
}

void SwipePath::SetWords(const std::vector<std::string>& words) {
  _validWords.clear();
  _validCropped.clear();
  for (const std::string& word : words) {
    const std::u32string letters = DecodeUtf8(word);
    AddBothWays(_validWords, letters);
    AddBothWays(_validCropped, letters.substr(0, letters.size() - 1));
  }
}

Vec2Int SwipePath::NearestCell(Vec2 point) const {
  const auto distance = [&](const SwipeCell& cell) { return glm::distance(cell.position, point); };
  const int index = static_cast<int>(std::ranges::min_element(_board, {}, distance) - _board.begin());
  // The cells lie row by row: with 5 columns, index 13 is column 3 of row 2.
  return {index % _board.ColumnCount(), index / _board.ColumnCount()};
}

void SwipePath::Begin(Vec2Int start, Vec2 finger, double now) {
  Clear();
  _lastFinger = finger;
  Select(start, now);
}

bool SwipePath::Follow(Vec2 finger, double now) {
  // The direction comes first, because the movement and the length are both measured along it.
  const bool hasTurned = HandleDirection(finger, now);
  HandleLastFrameDragDirection(finger);
  _fingerLength = LengthTo(finger);
  BuildPath(now);
  return hasTurned;
}

void SwipePath::Lift(double now) {
  const bool isFresh = (now - _lastSelectTime) * 1000 <= OVERSHOOT_TOLERANCE_IN_MILLISECONDS;
  // With CAT among the words, CATS loses its S if that joined no more than 200 ms ago.
  if (isFresh && !_text.empty() && _validWords.contains(_text.substr(0, _text.size() - 1))) DeselectLast();
}

void SwipePath::Clear() {
  _cells.clear();
  _text.clear();
  _fingerLength = 0;
}

SwipeOnDragModel SwipePath::DragLine() const {
  return {AngleOf(_direction),
          CanGrow() ? _fingerLength : std::min(_fingerLength, LengthTo(At(_cells.back()).position))};
}

bool SwipePath::DirectionAllowed(Vec2Int from, Direction direction) const {
  const Vec2Int to = from + GridStep(direction);
  return _board.Contains(to.y, to.x) && !At(to).isBlocked;
}

float SwipePath::StepDistance() const {
  return glm::distance(_board(0, 0).position, _board(IsDiagonal(_direction) ? 1 : 0, 1).position);
}

// Movement against the direction counts for nothing.
float SwipePath::LengthTo(Vec2 point) const {
  // Towards E an offset of (80, 60) counts as 80, and towards the upper right as 100.
  return glm::length(glm::max(Progress(point - At(_cells.front()).position, _direction), 0.0f));
}

bool SwipePath::HandleDirection(Vec2 finger, double now) {
  const Vec2Int start = _cells.front();
  const Direction direction = DirectionOf(finger - At(start).position);
  // A turn off the board or into a blocked letter is ignored, and the path goes on in its old
  // direction.
  if (direction == _direction || !DirectionAllowed(start, direction)) return false;
  _direction = direction;
  Clear();
  Select(start, now);
  return true;
}

void SwipePath::HandleLastFrameDragDirection(Vec2 finger) {
  const Vec2 progress = Progress(finger - _lastFinger, _direction);
  // _lastFinger stays as it was here, so slow movements add up until they count.
  if (glm::length(progress) < LEAST_MOVEMENT) return;
  _isMovingForward = progress.x > 0 || progress.y > 0;
  _lastFinger = finger;
}

// A word's last letter both joins early and, once it has, holds on.
bool SwipePath::IsOneLetterFromWord() const {
  if (_validWords.contains(_text) && _fingerLength <= (_cells.size() - 1) * StepDistance()) return true;
  return _isMovingForward && _validCropped.contains(_text);
}

void SwipePath::BuildPath(double now) {
  const float step = StepDistance();
  const int wholeSteps = FloorToInt(_fingerLength / step);
  const float rest = _fingerLength - wholeSteps * step;
  // With a step of 100 and the default factors, a finished word of three letters keeps its last
  // one until the finger is back at about 130, not 150.
  const bool reachesNext = rest > step * (IsOneLetterFromWord() ? _snap.correctWord : _snap.letter);
  const int wanted = wholeSteps + (reachesNext ? 2 : 1);

  // At least one letter is wanted, so the first one stays.
  if (std::ssize(_cells) > wanted) return DeselectLast();
  while (std::ssize(_cells) <= wholeSteps && CanGrow()) Select(NextCell(), now);
  if (std::ssize(_cells) == wanted || !CanGrow()) return;
  // Perhaps only the lower threshold has been passed, and then the letter must complete a word. At
  // a length of 135, with a step of 100 and the default factors, CA takes a T for CAT but not an
  // S.
  if (rest > step * _snap.letter || _validWords.contains(_text + At(NextCell()).character)) Select(NextCell(), now);
}

void SwipePath::Select(Vec2Int cell, double now) {
  _cells.push_back(cell);
  _text += At(cell).character;
  _lastSelectTime = now;
}

void SwipePath::DeselectLast() {
  _cells.pop_back();
  _text.pop_back();
}

}  // namespace loramel
