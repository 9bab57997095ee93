#include "content/checks/font_coverage.h"

#include <hb.h>

#include "engine/base/unicode.h"

namespace loramel {

namespace {

// Line breaks, tabs and the selector that asks for an emoji's coloured form need no glyph.
constexpr std::u32string_view INVISIBLE = U"\n\r\t\uFE0F";

}  // namespace

FontCoverage::FontCoverage(Project& project) : _project(project), _characters(INVISIBLE.begin(), INVISIBLE.end()) {
  hb_set_t* covered = hb_set_create();
  for (const SourceFile& font : FindSources(project.Folders().resources / "fonts")) {
    hb_blob_t* blob = hb_blob_create_from_file(font.path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_face_collect_unicodes(face, covered);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
  for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(covered, &character);)
    _characters.insert(character);
  hb_set_destroy(covered);
}

void FontCoverage::Check(std::string_view text, const Location& location) const {
  for (const char32_t character : DecodeUtf8(text)) {
    if (_characters.contains(character)) continue;
    _project.Report(location,
                    fmt::format("the fonts lack \"{}\" (U+{:04X})", EncodeUtf8(character), uint32_t{character}));
  }
}

}  // namespace loramel
