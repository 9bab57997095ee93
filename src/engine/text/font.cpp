/*
 * Wraps a HarfBuzz font: it reads the measurements once on opening, shapes strings into one entry
 * per character, and traces glyphs into straight edges. HarfBuzz answers in font units, so results
 * are multiplied by _emsPerUnit before they leave, and outlines by the pixels per em as well.
 * Shaping takes each glyph's box from InkOf, and outlining takes from it the middle about which an
 * underscore is narrowed.
 */
#include "engine/text/font.h"

#include <hb-ot.h>
#include <hb.h>

#include "engine/base/error.h"

namespace loramel {
namespace {

constexpr hb_feature_t Disabled(hb_tag_t feature) {
  return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Besides the two kinds of ligature this turns off ccmp, which composes and decomposes glyphs and
// so could also merge several characters into one.
constexpr hb_feature_t NO_LIGATURES[] = {Disabled(HB_TAG('l', 'i', 'g', 'a')), Disabled(HB_TAG('c', 'l', 'i', 'g')),
                                         Disabled(HB_TAG('c', 'c', 'm', 'p'))};

// Underscores are designed to join into one line. Ours stand for missing letters, which a player must be able to count.
constexpr float UNDERSCORE_WIDTH = 0.74f;

// Scales x about the middle, so the shape stays centred: with middle 20 and factor 0.74, a point
// at 30 moves to 27.4 and one at 10 to 12.6. The advance is not touched, so the width taken away
// becomes a gap between neighbours.
void Narrow(std::vector<OutlineEdge>& outline, float middle, float factor) {
  for (OutlineEdge& edge : outline) {
    edge.from.x = Lerp(middle, edge.from.x, factor);
    edge.to.x = Lerp(middle, edge.to.x, factor);
  }
}

// The face keeps its own reference to the blob and the font one to the face, so both can be
// released here and live on until the font is destroyed. An unreadable file gives an empty face
// rather than null, which the constructor detects by its glyph count of zero.
hb_font_t* OpenFont(const std::filesystem::path& file) {
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

// Collects the lines and the quadratic curves that a TrueType glyph is made of.
struct OutlineTracer {
  // How far, in pixels, a piece may stray from its curve.
  static constexpr float TOLERANCE = 0.05f;

  static void OnLine(hb_draw_funcs_t*, void* self, hb_draw_state_t* pen, float x, float y, void*) {
    // A line is passed on as a curve whose control point is its midpoint. Its bulge is then
    // practically zero, and AddCurve makes one edge of it.
    OnCurve(nullptr, self, pen, (pen->current_x + x) / 2, (pen->current_y + y) / 2, x, y, nullptr);
  }
  static void OnCurve(hb_draw_funcs_t*, void* self, hb_draw_state_t* pen, float controlX, float controlY, float x,
                      float y, void*) {
    auto& tracer = *static_cast<OutlineTracer*>(self);
    tracer.AddCurve(Vec2(pen->current_x, pen->current_y) * tracer.scale, Vec2(controlX, controlY) * tracer.scale,
                    Vec2(x, y) * tracer.scale);
  }

  void AddCurve(Vec2 start, Vec2 control, Vec2 end) {
    // A quadratic curve strays from its chord by at most this much, and cutting it into n equal
    // steps of t divides that by n squared, hence the square root. A bulge of 0.7 pixels gives the
    // root of 14, rounded up to 4 pieces, which stray about 0.044 each.
    const float bulge = glm::length(start + end - 2.0f * control) / 4;
    const int pieces = CeilToInt(std::sqrt(bulge / TOLERANCE));
    Vec2 from = start;
    for (int piece = 1; piece < pieces; ++piece) {
      const float t = static_cast<float>(piece) / pieces;
      edges.push_back({from, Lerp(Lerp(start, control, t), Lerp(control, end, t), t)});
      from = edges.back().to;
    }
    // Ends on the given point itself, not on an interpolated one, so that the next segment starts
    // exactly here and the contour stays closed. This is the only edge when pieces is 0 or 1.
    edges.push_back({from, end});
  }

  float scale;
  std::vector<OutlineEdge> edges;
};

}  // namespace

Font::Font(const std::filesystem::path& file) : _font(OpenFont(file), hb_font_destroy) {
  hb_face_t* face = hb_font_get_face(_font.get());
  if (hb_face_get_glyph_count(face) == 0) Fail("The font {} cannot be read.", file.string());
  _emsPerUnit = 1.0f / hb_face_get_upem(face);

  hb_font_extents_t extents{};
  hb_font_get_h_extents(_font.get(), &extents);
  _ascent = extents.ascender * _emsPerUnit;
  // The descender is negative below the baseline, so subtracting it adds its depth: 1900, -500 and
  // a gap of 0 make 2400 units.
  _lineHeight = (extents.ascender - extents.descender + extents.line_gap) * _emsPerUnit;

  hb_position_t capHeight = 0;
  hb_ot_metrics_get_position_with_fallback(_font.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  _capHeight = capHeight * _emsPerUnit;
}

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_font.get(), character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // Keeps an accent from taking over its letter's cluster. Results are stored by cluster, so
  // shared ones would overwrite each other.
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // The cluster is the character's index, which later leads from a glyph back to its place in the
  // result.
  for (size_t i = 0; i < characters.size(); ++i) hb_buffer_add(buffer.get(), characters[i], i);
  // Fills in only what is still unset, here the script. Without the lines above, the language
  // would come from the process's locale and the direction from the script.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_font.get(), buffer.get(), NO_LIGATURES, std::size(NO_LIGATURES));

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // An accent that was merged into its letter keeps an empty entry. Walking backwards lets the letter win where one
  // character was split in two.
  std::vector<ShapedGlyph> shaped(characters.size());
  for (unsigned i = count; i-- > 0;) {
    shaped[glyphs[i].cluster] = {.id = glyphs[i].codepoint,
                                 .advance = positions[i].x_advance * _emsPerUnit,
                                 .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * _emsPerUnit,
                                 .ink = InkOf(glyphs[i].codepoint)};
  }
  return shaped;
}

std::vector<OutlineEdge> Font::Outline(GlyphId glyph, float pixelsPerEm) const {
  const std::unique_ptr<hb_draw_funcs_t, void (*)(hb_draw_funcs_t*)> pen(hb_draw_funcs_create(), hb_draw_funcs_destroy);
  // No callback for moves or closing is needed: each piece reads its start from the pen's state,
  // and HarfBuzz draws the closing line itself where a contour ends away from its start.
  hb_draw_funcs_set_line_to_func(pen.get(), OutlineTracer::OnLine, nullptr, nullptr);
  hb_draw_funcs_set_quadratic_to_func(pen.get(), OutlineTracer::OnCurve, nullptr, nullptr);
  OutlineTracer tracer{_emsPerUnit * pixelsPerEm};
#if HB_VERSION_ATLEAST(7, 0, 0)
  hb_font_draw_glyph(_font.get(), glyph, pen.get(), &tracer);
#else
  hb_font_get_glyph_shape(_font.get(), glyph, pen.get(), &tracer);
#endif
  if (hb_codepoint_t underscore = 0; hb_font_get_nominal_glyph(_font.get(), U'_', &underscore) && glyph == underscore) {
    // InkOf answers in ems while the edges are already in pixels, hence the factor.
    Narrow(tracer.edges, InkOf(glyph).Center().x * pixelsPerEm, UNDERSCORE_WIDTH);
  }
  return std::move(tracer.edges);
}

Rect Font::InkOf(GlyphId glyph) const {
  hb_glyph_extents_t extents{};
  hb_font_get_glyph_extents(_font.get(), glyph, &extents);
  // The bearing is the top edge and the height is negative, since y points up: 1400 and -1400 give
  // a box from 0 to 1400 units.
  return {Vec2(extents.x_bearing, extents.y_bearing + extents.height) * _emsPerUnit,
          Vec2(extents.x_bearing + extents.width, extents.y_bearing) * _emsPerUnit};
}

}  // namespace loramel
