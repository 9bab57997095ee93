#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace loramel {

// clang-format off
enum class Ease {
  LINEAR,
  IN_SINE, OUT_SINE, IN_OUT_SINE,
  IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
  IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
  IN_QUART, OUT_QUART, IN_OUT_QUART,
  IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
  IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
  IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
  IN_BACK, OUT_BACK, IN_OUT_BACK,
  IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
  IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
};
// clang-format on

// Makes the back eases pass their end by a tenth.
constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// Exactly 0 at `t` = 0 and exactly 1 at `t` = 1.
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

// "linear", "out_back", "in_out_sine".
std::optional<Ease> ParseEase(std::string_view name);

// A smooth curve through keys that are in order of time. It is flat before the first and after the last.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    // Left out, it follows the neighbouring keys, and is level at a peak or a dip.
    std::optional<float> slope;
  };

  explicit Curve(std::vector<Key> keys);

  float At(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace loramel
