/*
 * Edits a line held as decoded characters, so the caret and the limit count code points, and UTF-8
 * appears only on the way in and out. Caret moves look up the symbol boundaries afresh through
 * FindStop.
 */
#include "engine/text/typed_line.h"

#include <unicode/uchar.h>

#include "engine/base/unicode.h"
#include "engine/text/font_library.h"

namespace loramel {
namespace {

// The nearest boundary between symbols, looking from `index` in the direction of `step`.
size_t FindStop(std::u32string_view characters, size_t index, int step) {
  // The search below needs a stop at both ends of the text, since nothing else halts it.
  const std::vector<bool> stops = FontLibrary::Get().SymbolBreaker().Boundaries(characters);
  index = std::min(index, characters.size());
  while (!stops[index]) index += step;
  return index;
}

}  // namespace

std::string TypedLine::GetText() const { return EncodeUtf8(_characters); }

void TypedLine::SetText(std::string_view text) {
  Erase(0, Length());
  Insert(text);
}

void TypedLine::Insert(std::string_view text) {
  std::u32string added = DecodeUtf8(text);
  std::erase_if(added, [](char32_t character) { return u_charType(character) == U_CONTROL_CHAR; });
  // With a limit of 10 and 8 characters held, 2 may come in; a symbol of three is dropped whole.
  if (_limit > 0) added.resize(FindStop(added, _limit - std::min(_limit, Length()), -1));
  _characters.insert(_caret, added);
  _caret += added.size();
}

void TypedLine::MoveTo(size_t index) { _caret = FindStop(_characters, index, 1); }

size_t TypedLine::PreviousStop() const { return _caret == 0 ? 0 : FindStop(_characters, _caret - 1, -1); }

size_t TypedLine::NextStop() const { return FindStop(_characters, _caret + 1, 1); }

void TypedLine::Erase(size_t first, size_t end) {
  _characters.erase(first, end - first);
  _caret = first;
}

}  // namespace loramel
