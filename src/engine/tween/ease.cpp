/*
 * Turns progress into motion, by named eases or by keyed curves. Evaluate splits an ease into
 * family and direction by arithmetic on its enum value and mirrors the ease-in formula for the
 * other directions. ParseEase counts through the same order, so the enums and the name tables must
 * change together. A Curve fills in missing slopes once, when built, and At relies on finding
 * them.
 */
#include "engine/tween/ease.h"

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace loramel {
namespace {

// After LINEAR, the eases come in threes (in, out, in-out) of these families.
enum Family { SINE, QUAD, CUBIC, QUART, QUINT, EXPO, CIRC, BACK, ELASTIC, BOUNCE };
enum Direction { IN, OUT, IN_OUT };
constexpr std::string_view FAMILY_NAMES[] = {"sine", "quad", "cubic", "quart",   "quint",
                                             "expo", "circ", "back",  "elastic", "bounce"};
constexpr std::string_view DIRECTION_NAMES[] = {"in_", "out_", "in_out_"};

float BounceOut(float t) {
  const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case SINE: return 1 - std::cos(t * PI / 2);
    case QUAD: return t * t;
    case CUBIC: return t * t * t;
    case QUART: return t * t * t * t;
    case QUINT: return t * t * t * t * t;
    case EXPO: return std::exp2(10 * (t - 1));
    case CIRC: return 1 - std::sqrt(1 - t * t);
    case BACK: return t * t * ((overshoot + 1) * t - overshoot);
    // The sine's period is 0.3, and 1.075 lies a quarter of it past 1, so the swing is at its full
    // height at the end and lands on 1.
    case ELASTIC: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * PI / 0.3f);
    case BOUNCE: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  if (ease == Ease::LINEAR || t <= 0 || t >= 1) return Clamp01(t);
  // OUT_CUBIC is 8, so the index is 7: family 2, direction 1.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == IN) return EaseIn(family, t, overshoot);
  if (index % 3 == OUT) return 1 - EaseIn(family, 1 - t, overshoot);
  // Each half covers half the distance, so it needs more swing to pass its end by as much.
  overshoot *= 1.525f;
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "linear") return Ease::LINEAR;
  int index = 1;
  for (const std::string_view family : FAMILY_NAMES) {
    for (const std::string_view direction : DIRECTION_NAMES) {
      // "in_out_sine" also starts with "in_", but "out_sine" is no family, so the search goes on
      // to the right direction.
      if (name.starts_with(direction) && name.substr(direction.size()) == family) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  if (_keys.empty()) Fail("A curve needs at least one key.");
  for (size_t i = 0; i < _keys.size(); ++i) {
    Key& key = _keys[i];
    if (key.slope) continue;
    const Key& before = _keys[i > 0 ? i - 1 : i];
    const Key& after = _keys[std::min(i + 1, _keys.size() - 1)];
    const bool isEnd = &before == &key || &after == &key;
    const bool turns = !isEnd && (key.value - before.value) * (after.value - key.value) <= 0;
    // Keys at (0, 0), (1, 2) and (3, 3) give the middle one a slope of 3 / 3 = 1. An end key takes
    // the slope of its only span, and a lone key gets 0.
    key.slope = turns || after.time <= before.time ? 0 : (after.value - before.value) / (after.time - before.time);
  }
}

float Curve::At(float time) const {
  // The next key is strictly later than `time`, so the span is never 0, and of several keys at one
  // time the last wins.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& from = *(next - 1);
  if (next == _keys.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + span * t * rest * (*from.slope * rest - *next->slope * t);
}

}  // namespace loramel
