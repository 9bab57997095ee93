/*
 * Decodes a text as UTF-8 and reports, with its code point, each character that the built fonts
 * lack. The lock is held for the whole text, reports included.
 */
#include "content/checks/font_coverage.h"

#include "engine/base/unicode.h"

namespace loramel {

FontCoverage::FontCoverage(Project& project) : _project(project), _fonts(project.Folders().resources / "fonts") {}

void FontCoverage::Check(std::string_view text, const Location& location) const {
  const std::lock_guard lock(_mutex);
  for (const char32_t character : DecodeUtf8(text)) {
    if (_fonts.HasCharacter(character)) continue;
    _project.Report(location,
                    fmt::format("the fonts lack \"{}\" (U+{:04X})", EncodeUtf8(character), uint32_t{character}));
  }
}

}  // namespace loramel
