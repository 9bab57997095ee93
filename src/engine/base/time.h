#pragma once

#include <cstdint>

#include "engine/base/current.h"

namespace loramel {

// Frame time in seconds. It moves only when the engine steps, so tests run as fast as they like.
class Time : public Current<Time> {
 public:
  static float Delta() { return Get()._delta; }
  static float UnscaledDelta() { return Get()._unscaledDelta; }
  static double Now() { return Get()._now; }
  // Goes on while the scale is 0. Use it wherever a stopwatch is wanted.
  static double UnscaledNow() { return Get()._unscaledNow; }
  static int64_t Frame() { return Get()._frame; }

  // Nobody has touched the game for a while. Endless animations that only change the picture then hold at their
  // next still moment, and endless emitters pause, so that a screen left alone stops drawing.
  static bool IsResting() { return Get()._unscaledNow - Get()._touchedAt >= REST_AFTER_SECONDS; }
  void Touched() { _touchedAt = _unscaledNow; }

  static float Scale() { return Get()._scale; }
  static void SetScale(float scale) { Get()._scale = scale; }

  void BeginFrame(float seconds) {
    ++_frame;
    _unscaledDelta = seconds;
    _unscaledNow += seconds;
    // A stall must not make animations jump to their end.
    _delta = (seconds < MAX_DELTA ? seconds : MAX_DELTA) * _scale;
    _now += _delta;
  }

 private:
  static constexpr float MAX_DELTA = 1 / 3.0f;
  static constexpr double REST_AFTER_SECONDS = 5;

  float _delta = 0;
  float _unscaledDelta = 0;
  float _scale = 1;
  double _now = 0;
  double _unscaledNow = 0;
  double _touchedAt = 0;
  int64_t _frame = 0;
};

}  // namespace loramel
