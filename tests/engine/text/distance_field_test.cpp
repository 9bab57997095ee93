#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/text/font_library.h"

namespace loramel {
namespace {

// A wrong crossing or a contour left open shows as a streak: a jump from far inside to far outside.
TEST(DistanceField, GlyphsAreSolidInsideAndChangeSmoothly) {
  constexpr int SPREAD = 16;
  constexpr int MOST_PER_PIXEL = 128 / SPREAD + 1;
  const Resources resources;
  FontLibrary fonts;
  const Font& font = fonts.GetFont("Black");

  for (const ShapedGlyph& glyph : font.Shape(U"OAgi8%ÇşğЖйñ")) {
    const auto [origin, size, pixels] = DistanceField::Of(font.Outline(glyph.id, 72), SPREAD);
    EXPECT_EQ(pixels.front(), 0);
    EXPECT_GT(std::ranges::max(pixels), 128 + 3 * MOST_PER_PIXEL);
    for (size_t i = size.x; i < pixels.size(); ++i) {
      ASSERT_LE(std::abs(pixels[i] - pixels[i - size.x]), MOST_PER_PIXEL) << "glyph " << glyph.id;
    }
  }
}

}  // namespace
}  // namespace loramel
