#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace loramel {

// What a `Tween` refers to: the clock, loops and callbacks that single tweens and sequences have in common.
// Any callback may kill or complete the timeline that called it, so every step checks that it should still go on.
class Timeline {
 public:
  struct Settings {
    Ease ease = Ease::OUT_QUAD;
    float overshoot = DEFAULT_OVERSHOOT;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::RESTART;
    float timeScale = 1;
    bool unscaled = false;
    bool paused = false;
    // Driven by a sequence instead of the clock.
    bool nested = false;
    std::optional<Lifetime> owner;
    Action onStart;
    Action onUpdate;
    Action onComplete;
  };

  Timeline(const Owner& target, float seconds) : _seconds(std::max(seconds, 0.0f)), _target(target.GetLifetime()) {}
  virtual ~Timeline() = default;

  Settings settings;

  const Lifetime& Target() const { return _target; }
  bool IsStopped() const { return _killed || !_target.IsAlive() || (settings.owner && !settings.owner->IsAlive()); }
  bool IsActive() const { return !_finished && !IsStopped(); }
  bool HasStarted() const { return _started; }
  double Duration() const;
  double Elapsed() const { return std::clamp(_elapsed - settings.delay, 0.0, Duration()); }

  void Advance(float seconds);
  // Whether anything but the picture waits for it: a callback of its own or of a step.
  virtual bool HasCallbacks() const;
  // Shows the state at `time` after the delay.
  void Seek(double time, Callbacks callbacks);
  // Back to the start, with the callbacks ready to run again.
  void Rewind();
  void Kill() { _killed = true; }
  virtual void KillSteps(std::span<const Lifetime> /*targets*/) {}
  // Lets go of whatever the callbacks captured, which may include this very timeline.
  virtual void Release() { settings = {}; }

 protected:
  virtual void Begin() {}
  virtual void Apply(float /*progress*/, Callbacks) {}
  virtual void ResetSteps() {}
  // Whether the picture changes at this time within one loop.
  virtual bool MovesAt(double /*time*/) const { return true; }

  // One loop.
  float _seconds;

 private:
  float Eased(float t) const;
  double RestingElapsed(double elapsed) const;

  Lifetime _target;
  double _elapsed = 0;
  int _loop = 0;
  bool _started = false;
  bool _finished = false;
  bool _killed = false;
};

class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(const Owner& owner) : Timeline(owner, 0) { settings.ease = Ease::LINEAR; }

  float End() const { return _seconds; }
  float LastStart() const { return _lastStart; }
  void Place(float at, std::shared_ptr<Timeline> tween);
  void Place(float at, Action call);
  void Wait(float seconds);

  void KillSteps(std::span<const Lifetime> targets) override;
  void Release() override;
  bool HasCallbacks() const override;

 private:
  struct Step {
    float start;
    float end;
    std::shared_ptr<Timeline> tween;
    Action call;
    bool called = false;
  };

  void Add(Step step);
  void Apply(float progress, Callbacks callbacks) override;
  void ResetSteps() override;
  bool MovesAt(double time) const override;
  void PlayForwards(Callbacks callbacks);
  void PlayBackwards(float from);

  // By start; steps that start together stay in the order they were placed.
  std::vector<Step> _steps;
  float _lastStart = 0;
  float _position = 0;
};

}  // namespace loramel
