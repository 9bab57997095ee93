/*
 * Works out where the copies of an item stand, as a list of transforms in drawing order.
 * PlaceCopies has Arrange pick a pattern around 0,0, lets Vary disturb it, and then moves the
 * whole by "stretch" and "at" before it adds mirrored twins. Factors on the right of a product act
 * in a copy's own coordinates, those on the left in the surrounding ones.
 */
#include "content/drawing/repeats.h"

#include <random>

#include "content/drawing/words.h"

namespace loramel {
namespace {

constexpr float GOLDEN_ANGLE = 137.508f;

// The standard fixes what seed_seq and mt19937 yield, but not what its distributions do with it;
// scaling by hand keeps a picture the same with every library.
class Dice {
 public:
  explicit Dice(std::string_view words) {
    std::seed_seq seed(words.begin(), words.end());
    _generator.seed(seed);
  }
  // The top 24 bits fit a float exactly, and their largest value is 0xFFFFFF, so both min and max
  // can come up.
  float Between(float min, float max) { return Lerp(min, max, static_cast<float>(_generator() >> 8) / 0xFFFFFF); }

 private:
  std::mt19937 _generator;
};

// Turned clockwise from upright and pushed outwards.
Affine Spoke(float degrees, float distance, float size) {
  // The shift upwards comes first and the turn then swings it about 0,0, so a copy's own top
  // points outwards.
  return Affine::From(Vec2(0), degrees, Vec2(1)) * Affine::From({0, -distance}, 0, Vec2(size));
}

// The text is a count, then optionally the first and last angle. "5 -60 60" is a fan in steps of
// 30 degrees, drawn in the order -60, 60, -30, 30, 0. Equal angles mean a full circle: "6" gives
// steps of 60.
std::vector<Affine> Ring(std::string_view text, float distance) {
  const std::vector<float> n = ReadNumbers(text, 1, {0, 0});
  const float count = n[0];
  const bool isFan = n[1] != n[2];
  const float step = isFan ? (n[2] - n[1]) / std::max(count - 1, 1.0f) : 360 / count;
  const int spokes = std::max(RoundToInt(count), 0);
  std::vector<float> angles;
  angles.reserve(spokes);
  for (int i = 0; i < spokes; ++i) angles.push_back(n[1] + step * static_cast<float>(i));
  // A fan's middle lies on top, as the petals of a flower seen from the side do.
  if (isFan) std::ranges::stable_sort(angles, std::greater(), [](float angle) { return std::abs(angle); });

  std::vector<Affine> copies;
  copies.reserve(angles.size());
  for (const float angle : angles) copies.push_back(Spoke(angle, distance, 1));
  return copies;
}

// Each copy builds on the one before, so size and turn add up along the row: "3 100 0 0.5" puts
// the copies at 0, 100 and 150. The first one always stands, even for a count of 0.
std::vector<Affine> Row(std::string_view text) {
  const std::vector<float> n = ReadNumbers(text, 3, {1, 0});
  const Affine step = Affine::From({n[1], n[2]}, n[4], Vec2(n[3]));
  std::vector<Affine> copies(1);
  while (std::ssize(copies) < RoundToInt(n[0])) copies.push_back(copies.back() * step);
  return copies;
}

std::vector<Affine> Spiral(std::string_view text) {
  const std::vector<float> n = ReadNumbers(text, 2, {1, 1});
  std::vector<Affine> copies;
  for (int i = RoundToInt(n[0]); i > 0; --i) {
    // The square root gives each copy an equal share of the disc's area. Counting down draws the
    // outermost first, so the middle lies on top.
    const float outwards = std::sqrt(static_cast<float>(i) / n[0]);
    copies.push_back(Spoke(GOLDEN_ANGLE * static_cast<float>(i), n[1] * outwards, Lerp(n[2], n[3], outwards)));
  }
  return copies;
}

std::vector<Affine> Scatter(std::string_view text) {
  const std::vector<float> n = ReadNumbers(text, 5, {1, 1});
  Dice dice(text);
  std::vector<Affine> copies;
  for (int i = 0; i < RoundToInt(n[0]); ++i) {
    // Each copy draws its depth from a strip of its own: with 4 copies, the second falls between
    // 0.25 and 0.5. The list thus runs from the first y to the second without sorting, and later
    // copies cover earlier ones.
    const float nearness = (static_cast<float>(i) + dice.Between(0, 1)) / n[0];
    const Vec2 position(dice.Between(n[1], n[3]), Lerp(n[2], n[4], nearness));
    copies.push_back(Affine::From(position, 0, Vec2(Lerp(n[5], n[6], nearness))));
  }
  return copies;
}

// The first pattern key found wins; without any, the item gets one unmoved copy.
std::vector<Affine> Arrange(const YAML::Node& item) {
  if (item["ring"]) return Ring(item["ring"].Scalar(), item["out"].as<float>(0));
  if (item["row"]) return Row(item["row"].Scalar());
  if (item["spiral"]) return Spiral(item["spiral"].Scalar());
  if (item["scatter"]) return Scatter(item["scatter"].Scalar());
  if (!item["each"]) return {Affine()};

  std::vector<Affine> copies;
  for (const YAML::Node& placement : item["each"]) copies.push_back(ReadPlacement(placement.Scalar()));
  return copies;
}

void Vary(std::vector<Affine>& copies, std::string_view text) {
  const float amount = ReadNumbers(text, 1)[0];
  Dice dice(text);
  for (Affine& copy : copies) {
    // Degrees and size are drawn in separate statements because the order in which function
    // arguments are evaluated is not fixed. An amount of 7 turns by up to 7 degrees and scales
    // between 0.9 and 1.1.
    const float degrees = dice.Between(-amount, amount);
    const float size = 1 + dice.Between(-amount, amount) / 70;
    copy = copy * Affine::From(Vec2(0), degrees, Vec2(size));
  }
}

}  // namespace

Affine ReadPlacement(std::string_view text) {
  const std::vector<float> n = ReadNumbers(text, 2, {1, 0});
  return Affine::From({n[0], n[1]}, n[3], {n[2], std::abs(n[2])});
}

std::vector<Affine> PlaceCopies(const YAML::Node& item) {
  std::vector<Affine> copies = Arrange(item);
  if (item["vary"]) Vary(copies, item["vary"].Scalar());

  const std::vector<float> stretch = ReadNumbers(item["stretch"].as<std::string>("1 1"), 2);
  const Affine whole =
      ReadPlacement(item["at"].as<std::string>("0 0")) * Affine::From(Vec2(0), 0, {stretch[0], stretch[1]});
  for (Affine& copy : copies) copy = whole * copy;

  if (item["mirror"].as<bool>(false)) {
    const Affine flip = Affine::From(Vec2(0), 0, {-1, 1});
    // The loop runs over a duplicate, since push_back may move the vector's elements. The flip is
    // about x = 0 after "at" has been applied: a copy at 40 gains a twin at -40, drawn over the
    // originals.
    for (const Affine& copy : std::vector(copies)) copies.push_back(flip * copy);
  }
  return copies;
}

}  // namespace loramel
