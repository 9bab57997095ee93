#pragma once

#include <string>
#include <string_view>

namespace loramel {

// One line of text and a caret in it: what a text field edits. The caret steps over, and deleting takes, whole
// symbols, so a flag or an accented letter is never left in halves.
class TypedLine {
 public:
  std::string GetText() const;
  // The number of characters before the caret.
  size_t Caret() const { return _caret; }
  size_t Length() const { return _characters.size(); }

  // In characters; 0 is no limit. It holds for what is inserted from now on.
  void SetLimit(size_t limit) { _limit = limit; }

  // Leaves the caret at the end.
  void SetText(std::string_view text);
  // Drops control characters, line breaks among them, and whatever would go over the limit.
  void Insert(std::string_view text);
  void DeleteBackward() { Erase(PreviousStop(), _caret); }
  void DeleteForward() { Erase(_caret, NextStop()); }

  void MoveLeft() { _caret = PreviousStop(); }
  void MoveRight() { _caret = NextStop(); }
  // To the first stop at or after that character.
  void MoveTo(size_t index);

 private:
  size_t PreviousStop() const;
  size_t NextStop() const;
  void Erase(size_t first, size_t end);

  std::u32string _characters;
  size_t _caret = 0;
  size_t _limit = 0;
};

}  // namespace loramel
