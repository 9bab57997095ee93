/*
 * Turns glyph outlines and hand-made contours into distance fields and checks their pixel values,
 * where 128 lies on the edge and higher is further inside.
 */
#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/text/font_library.h"

namespace loramel {
namespace {

// A wrong crossing or a contour left open shows as a streak: a jump from far inside to far outside.
TEST(DistanceField, GlyphsAreSolidInsideAndChangeSmoothly) {
  constexpr int SPREAD = 16;
  // A spread of 16 pixels covers 128 levels, so neighbours differ by 8, plus 1 for rounding.
  constexpr int MOST_PER_PIXEL = 128 / SPREAD + 1;
  const Resources resources;
  FontLibrary fonts;
  const Font& font = fonts.GetFont("Black");

  for (const ShapedGlyph& glyph : font.Shape(U"OAgi8%ÇşğЖйñ")) {
    const auto [origin, size, pixels] = DistanceField::Of(font.Outline(glyph.id, 72), SPREAD);
    EXPECT_EQ(pixels.front(), 0);
    EXPECT_GT(std::ranges::max(pixels), 128 + 3 * MOST_PER_PIXEL);
    // Starts at the second row and compares each pixel with the one a row before it.
    for (size_t i = size.x; i < pixels.size(); ++i) {
      ASSERT_LE(std::abs(pixels[i] - pixels[i - size.x]), MOST_PER_PIXEL) << "glyph " << glyph.id;
    }
  }
}

TEST(DistanceField, OverlappingContoursLeaveNoSeam) {
  std::vector<OutlineEdge> outline;
  for (const float left : {0.0f, 9.0f}) {
    const Vec2 corners[] = {{left, 0}, {left, 20}, {left + 11, 20}, {left + 11, 0}};
    for (int i = 0; i < 4; ++i) outline.push_back({corners[i], corners[(i + 1) % 4]});
  }
  // The boxes overlap from 9 to 11 and the centre is at 10, so an inner edge that still counted
  // would pull it well below 255.
  const DistanceField field = DistanceField::Of(outline, 4);
  EXPECT_EQ(field.pixels[field.size.y / 2 * field.size.x + field.size.x / 2], 255);
}

}  // namespace
}  // namespace loramel
