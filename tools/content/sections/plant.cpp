/*
 * Draws a plant in its pot at one of four growths. The growth picks a row of HABITS, which sets
 * the height, the size of the heads and how many have appeared or opened. The layers are then
 * painted from back to front, with the heads last.
 */
#include "content/sections/plant.h"

#include <fmt/format.h>

#include "content/drawing/repeats.h"
#include "content/drawing/sketch.h"

namespace loramel {
namespace {

constexpr Vec2 PICTURE_SIZE{900, 1200};
constexpr Vec2 SOIL{450, 930};

struct Habit {
  float height;
  float headSize;
  // The shares of the plant's heads that have appeared, and that have opened.
  float appeared;
  float opened;
};

// Indexed by Growth, so the rows must keep the order of its values.
constexpr Habit HABITS[] = {
    {0.56f, 0.75f, 0.15f, 0},
    {0.82f, 0.8f, 0.6f, 0.15f},
    {1, 1, 1, 0.6f},
    {1, 1, 1, 1},
};

// Leaves the soil upright and meets the head along the way that it leans.
void DrawStem(Sketch& sketch, const Affine& head, float width) {
  const Vec2 top = head.origin;
  // The curve's last control point lies on the head's y axis, which makes the stem arrive in that
  // direction.
  const Vec2 neck = top + glm::normalize(head.yAxis) * glm::length(top) * 0.3f;
  const float foot = top.x * 0.14f;
  const std::string path =
      fmt::format("M{0} 20C{0} {1} {2} {3} {4} {5}", foot, top.y * 0.4f, neck.x, neck.y, top.x, top.y);
  sketch.Stroke(path, "$stem-25", width).Stroke(path, "$stem", width * 0.6f);
}

}  // namespace

std::string DrawPottedPlant(const Sketchbook& book, Growth growth) {
  const Habit& habit = HABITS[static_cast<size_t>(growth)];
  const YAML::Node& plant = book.Get("plant").value;
  // Taking off 0.01 absorbs float rounding: 0.6 of 5 heads stays 3 even if the product lands just
  // above it. A share of 0.15 gives 0.74, so one head, and a share of 0 gives none.
  const auto share = [&](float part) { return CeilToInt(part * static_cast<float>(plant["heads"].size()) - 0.01f); };
  const Affine grown = Affine::From(Vec2(0), 0, Vec2(habit.height));

  std::vector<Affine> heads;
  for (int i = 0; i < share(habit.appeared); ++i) {
    Affine head = ReadPlacement(plant["heads"][i].Scalar()) * Affine::From(Vec2(0), 0, Vec2(habit.headSize));
    // Only the position shrinks with the plant, since headSize alone sets the size: at 0.56, a
    // head 400 above the soil comes down to 224.
    head.origin *= habit.height;
    heads.push_back(head);
  }

  Sketch sketch(book, PICTURE_SIZE, SOIL);
  sketch.Draw("potBack").Draw("foliage", grown);
  if (plant["stem"]) {
    for (const Affine& head : heads) DrawStem(sketch, head, plant["stem"].as<float>() * habit.headSize);
  }
  sketch.Draw("frontFoliage", grown).Draw("potFront");
  // Painted last to first, so the first heads, which are also the first to open, lie on top.
  for (int i = static_cast<int>(heads.size()) - 1; i >= 0; --i) {
    sketch.Draw(i < share(habit.opened) ? "bloom" : "bud", heads[i]);
  }
  return sketch.ToSvg();
}

}  // namespace loramel
