/*
 * Paints a flower pixel by pixel from a formula and encodes it as a PNG. The identifier seeds a
 * random generator, three draws from it pick the ground, the petal colour and the petal count, and
 * Blossom::At then gives the colour of each point.
 */
#include "host/desktop/account_picture.h"

#include <random>

#include "engine/render/bitmap.h"

namespace loramel {
namespace {

constexpr int SIZE = 256;
constexpr Color HEART = Color::FromRgb(0xFFD95A);
constexpr Color GROUNDS[] = {Color::FromRgb(0x3F7FE0), Color::FromRgb(0x4DAF35), Color::FromRgb(0x6F4FC8),
                             Color::FromRgb(0x2BA5A0)};
constexpr Color PETALS[] = {Color::FromRgb(0xFF8FB5), Color::FromRgb(0xFFB066), Color::FromRgb(0xFFF4E2),
                            Color::FromRgb(0xEE7272), Color::FromRgb(0xE3B5FF)};

struct Blossom {
  Color ground;
  Color petal;
  int petalCount;

  // The picture spans -1..1 both ways.
  Color At(Vec2 point) const {
    const float radius = glm::length(point);
    // The absolute cosine repeats every half turn, so halving the product gives exactly petalCount
    // petals around the circle, with no seam where atan2 jumps, for odd counts too.
    const float turn = std::atan2(point.x, point.y) * static_cast<float>(petalCount) / 2;
    // Blends over 1/64 of a unit, which is two pixels, so the edges come out smooth.
    const auto inside = [radius](float edge) { return Clamp01((edge - radius) * SIZE / 4); };
    const auto petals = [](float angle) { return 0.6f + 0.4f * std::sqrt(std::abs(std::cos(angle))); };

    // Painted from back to front: ground, outer petals, inner petals, heart. The outer edge swings
    // between 0.48 and 0.8, and the added PI / 2 puts the inner petals in the gaps between the
    // outer ones.
    Color color = Lerp(ground, Color::WHITE, 0.15f * (point.y + 1));
    color = Lerp(color, Lerp(petal * 0.8f, petal, Clamp01(radius / 0.7f)), inside(0.8f * petals(turn)));
    color = Lerp(color, Lerp(petal, Color::WHITE, radius), inside(0.52f * petals(turn + PI / 2)));
    return Lerp(color, HEART, inside(0.2f));
  }
};

}  // namespace

std::string DrawAccountPicture(std::string_view accountId) {
  // The standard fixes the results of both seed_seq and minstd_rand, so an account looks the same
  // on every computer. A library distribution would not promise that.
  std::seed_seq seed(accountId.begin(), accountId.end());
  std::minstd_rand chance(seed);
  // Braces evaluate from left to right, which fixes which draw decides what. Reordering the draws
  // or resizing a palette changes the pictures of existing accounts. The count runs from 5 to 8.
  const Blossom blossom{GROUNDS[chance() % std::size(GROUNDS)], PETALS[chance() % std::size(PETALS)],
                        5 + static_cast<int>(chance() % 4)};

  Bitmap picture = Bitmap::Blank(Vec2Int(SIZE));
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      // Row 0 is the top of the bitmap while y points up in the formula, hence the flip. The half
      // samples pixel centres: x = 0 gives about -0.996 and x = 255 about 0.996.
      const Color color = blossom.At((Vec2(x, SIZE - 1 - y) + 0.5f) * (2.0f / SIZE) - 1.0f);
      std::ranges::transform(std::array{color.r, color.g, color.b, 1.0f}, picture.At(x, y),
                             [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); });
    }
  }
  return picture.EncodePng();
}

}  // namespace loramel
