#include "host/desktop/account_picture.h"

#include <SDL_image.h>

#include <random>

#include "engine/base/color.h"
#include "engine/base/math.h"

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
    const float turn = std::atan2(point.x, point.y) * static_cast<float>(petalCount) / 2;
    const auto inside = [radius](float edge) { return Clamp01((edge - radius) * SIZE / 4); };
    const auto petals = [](float angle) { return 0.6f + 0.4f * std::sqrt(std::abs(std::cos(angle))); };

    Color color = Lerp(ground, Color::WHITE, 0.15f * (point.y + 1));
    color = Lerp(color, Lerp(petal * 0.8f, petal, Clamp01(radius / 0.7f)), inside(0.8f * petals(turn)));
    color = Lerp(color, Lerp(petal, Color::WHITE, radius), inside(0.52f * petals(turn + PI / 2)));
    return Lerp(color, HEART, inside(0.2f));
  }
};

std::string EncodePng(std::vector<SDL_Color>& pixels) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), SIZE, SIZE, 32, SIZE * sizeof(SDL_Color),
                                                            SDL_PIXELFORMAT_RGBA32);
  // More than the worst that the encoder can make of these pixels.
  std::string png(2 * pixels.size() * sizeof(SDL_Color), '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  png.resize(IMG_SavePNG_RW(surface, stream, 0) == 0 ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return png;
}

}  // namespace

std::string DrawAccountPicture(std::string_view accountId) {
  std::seed_seq seed(accountId.begin(), accountId.end());
  std::minstd_rand chance(seed);
  const Blossom blossom{GROUNDS[chance() % std::size(GROUNDS)], PETALS[chance() % std::size(PETALS)],
                        5 + static_cast<int>(chance() % 4)};

  const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)); };
  std::vector<SDL_Color> pixels;
  for (int row = SIZE - 1; row >= 0; --row) {
    for (int column = 0; column < SIZE; ++column) {
      const Color color = blossom.At((Vec2(column, row) + 0.5f) * (2.0f / SIZE) - 1.0f);
      pixels.push_back({byte(color.r), byte(color.g), byte(color.b), SDL_ALPHA_OPAQUE});
    }
  }
  return EncodePng(pixels);
}

}  // namespace loramel
