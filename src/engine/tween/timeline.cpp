/*
 * Moves tweens and sequences through time. Advance adds up the scaled time, delay included, and
 * Seek turns what lies past the delay into a round and a progress, which Apply carries out after
 * easing. A sequence is itself a timeline: its Apply turns progress into a position and seeks its
 * steps, so sequences can nest. Callbacks may stop a timeline midway, which is why IsActive is
 * asked again after calls that can run them.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/base/time.h"

namespace loramel {
namespace {

// Fifteen frames of 1/60 s must reach 0.25 s, whichever way the sum was rounded.
constexpr double TOLERANCE = 1e-5;

}  // namespace

double Timeline::Duration() const {
  return settings.loops == FOREVER ? std::numeric_limits<double>::infinity() : double{_seconds} * settings.loops;
}

float Timeline::Eased(float t) const {
  return settings.curve ? settings.curve->At(t) : Evaluate(settings.ease, t, settings.overshoot);
}

void Timeline::Advance(float seconds) {
  if (settings.paused) return;
  const double elapsed = _elapsed + seconds * settings.timeScale;
  if (Time::IsResting() && settings.loops == FOREVER && !HasCallbacks()) {
    const double resting = RestingElapsed(elapsed);
    if (resting <= _elapsed) return;
    _elapsed = resting;
  } else {
    _elapsed = elapsed;
  }
  if (_elapsed + TOLERANCE >= settings.delay) Seek(std::max(_elapsed - settings.delay, 0.0), Callbacks::ALL);
}

// An endless loop holds where it stands still: before it begins, between its rounds and in the waits of a sequence.
// Elsewhere it goes on as far as the end of its present round.
double Timeline::RestingElapsed(double elapsed) const {
  const double time = _elapsed - settings.delay;
  if (time < 0 || _seconds <= 0) return _elapsed;
  const double rounds = time / _seconds;
  if (std::abs(rounds - std::round(rounds)) * _seconds <= TOLERANCE) return _elapsed;
  if (!MovesAt(time - std::floor(rounds) * _seconds)) return _elapsed;
  // With rounds of 2 s, a delay of 1 s and 4.5 s gone, it may run on to 5 s, where the second
  // round ends.
  return std::min(elapsed, settings.delay + (std::floor(rounds) + 1) * _seconds);
}

bool Timeline::HasCallbacks() const { return settings.onStart || settings.onUpdate || settings.onComplete; }

void Timeline::Seek(double time, Callbacks callbacks) {
  const bool atEnd = time + TOLERANCE >= Duration();
  if (!atEnd) _finished = false;
  if (!IsActive()) return;
  if (!std::exchange(_started, true)) {
    Invoke(settings.onStart);
    if (!IsActive()) return;
    Begin();
  }

  const bool yoyo = settings.loop == Loop::YOYO;
  const int loop = atEnd ? settings.loops - 1 : _seconds > 0 ? static_cast<int>(time / _seconds) : 0;
  // Rounds jumped over by a long frame are still brought to their end, so their steps and calls
  // are not lost. The minimum lets a seek back to an earlier round lower the count.
  for (_loop = std::min(_loop, loop); _loop < loop; ++_loop) {
    Apply(Eased(yoyo && _loop % 2 == 1 ? 0 : 1), callbacks);
    if (!IsActive()) return;
    // A yoyo resets only after the way back; after the way out, the return plays from where the
    // steps now stand.
    if (!yoyo || _loop % 2 == 1) ResetSteps();
  }

  const float t = atEnd || _seconds <= 0 ? 1 : static_cast<float>(time / _seconds - loop);
  // In a yoyo with rounds of 2 s, a time of 3.5 s is round 1 at 0.75, played as 0.25.
  Apply(Eased(yoyo && loop % 2 == 1 ? 1 - t : t), callbacks);
  if (IsActive()) Invoke(settings.onUpdate);
  if (!atEnd || !IsActive()) return;
  _finished = true;
  if (callbacks == Callbacks::ALL || !settings.nested) Invoke(settings.onComplete);
}

void Timeline::Rewind() {
  if (!_started || IsStopped()) return;
  _finished = false;
  _loop = 0;
  ResetSteps();
  // Applying the start also marks the calls placed there as made, so the steps are reset once
  // more.
  Apply(Eased(0), Callbacks::END_ONLY);
  ResetSteps();
}

void SequenceTimeline::Place(float at, std::shared_ptr<Timeline> tween) {
  if (tween->settings.loops == FOREVER) Fail("An endless tween cannot be a step of a sequence.");
  tween->settings.nested = true;
  // Seek takes no account of a delay, so it becomes part of the step's start.
  const float start = at + tween->settings.delay;
  const float end = start + static_cast<float>(tween->Duration());
  _lastStart = at;
  Add({start, end, std::move(tween)});
}

void SequenceTimeline::Place(float at, Action call) {
  _lastStart = at;
  Add({at, at, nullptr, std::move(call)});
}

void SequenceTimeline::Wait(float seconds) {
  _lastStart = _seconds;
  _seconds += std::max(seconds, 0.0f);
}

void SequenceTimeline::Add(Step step) {
  _seconds = std::max(_seconds, step.end);
  // Steps stay in order of start, and those with the same start in order of adding.
  const auto place = std::ranges::upper_bound(_steps, step.start, {}, &Step::start);
  _steps.insert(place, std::move(step));
}

void SequenceTimeline::Apply(float progress, Callbacks callbacks) {
  const float before = std::exchange(_position, Clamp01(progress) * _seconds);
  _position >= before ? PlayForwards(callbacks) : PlayBackwards(before);
}

void SequenceTimeline::PlayForwards(Callbacks callbacks) {
  for (size_t i = 0; i < _steps.size() && IsActive() && _steps[i].start <= _position + TOLERANCE; ++i) {
    Step& step = _steps[i];
    // A copy, since a callback may release this sequence and empty the list while the step plays.
    if (const auto tween = step.tween) {
      tween->Seek(step.end <= _position ? tween->Duration() : std::max(_position - step.start, 0.0f), callbacks);
    } else if (!std::exchange(step.called, true) && callbacks == Callbacks::ALL) {
      Invoke(step.call);
    }
  }
}

void SequenceTimeline::PlayBackwards(float from) {
  // Later steps are undone first, so where two drive the same thing the earlier has the last word.
  // Calls are not made on the way back.
  for (const Step& step : std::views::reverse(_steps)) {
    if (!step.tween || !step.tween->HasStarted() || step.end <= _position || step.start > from) continue;
    step.tween->Seek(std::max(_position - step.start, 0.0f), Callbacks::END_ONLY);
  }
}

void SequenceTimeline::ResetSteps() {
  _position = 0;
  for (Step& step : std::views::reverse(_steps)) {
    step.called = false;
    if (step.tween) step.tween->Rewind();
  }
}

bool SequenceTimeline::HasCallbacks() const {
  return Timeline::HasCallbacks() ||
         std::ranges::any_of(_steps, [](const Step& step) { return !step.tween || step.tween->HasCallbacks(); });
}

bool SequenceTimeline::MovesAt(double time) const {
  return std::ranges::any_of(_steps, [time](const Step& step) {
    return step.tween && step.start <= time + TOLERANCE && time + TOLERANCE < step.end;
  });
}

void SequenceTimeline::KillSteps(std::span<const Lifetime> targets) {
  for (const Step& step : _steps) {
    if (!step.tween) continue;
    if (std::ranges::find(targets, step.tween->Target()) != targets.end()) step.tween->Kill();
    step.tween->KillSteps(targets);
  }
}

void SequenceTimeline::Release() {
  Timeline::Release();
  // The list is emptied before the steps are killed, so nothing reached from here finds it half
  // gone.
  for (const Step& step : std::exchange(_steps, {})) {
    if (!step.tween) continue;
    step.tween->Kill();
    step.tween->Release();
  }
}

}  // namespace loramel
