/*
 * Converts the characters to UTF-16 for ICU and maps the boundaries that it reports back to
 * character indices.
 */
#include "engine/text/text_breaker.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include "engine/base/error.h"

namespace loramel {

void TextBreaker::Closer::operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }

std::vector<bool> TextBreaker::Boundaries(std::u32string_view characters) {
  std::u16string units;
  std::vector<size_t> characterOfUnit;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (U_IS_BMP(characters[i])) {
      units += static_cast<char16_t>(characters[i]);
    } else {
      units += {U16_LEAD(characters[i]), U16_TRAIL(characters[i])};
    }
    // Both halves of a surrogate pair map to one character: a letter, an emoji and a letter give
    // 0, 1, 1, 2, and the end adds 3.
    characterOfUnit.resize(units.size(), i);
  }
  characterOfUnit.push_back(characters.size());

  UErrorCode status = U_ZERO_ERROR;
  if (!_iterator)
    _iterator.reset(ubrk_open(_kind == Kind::LINES ? UBRK_LINE : UBRK_CHARACTER, "", nullptr, 0, &status));
  // ICU keeps a pointer to the units, not a copy, so each call has to set its own text before
  // iterating.
  if (_iterator) ubrk_setText(_iterator.get(), units.data(), static_cast<int32_t>(units.size()), &status);
  if (U_FAILURE(status)) Fail("The text-breaking rules cannot be loaded: {}.", u_errorName(status));

  std::vector<bool> boundaries(characters.size() + 1);
  for (int32_t unit = ubrk_first(_iterator.get()); unit != UBRK_DONE; unit = ubrk_next(_iterator.get())) {
    boundaries[characterOfUnit[unit]] = true;
  }
  return boundaries;
}

}  // namespace loramel
