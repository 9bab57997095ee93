#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/base/math.h"
#include "engine/base/owner.h"
#include "engine/tween/ease.h"

namespace loramel {

class Timeline;

enum class Loop { RESTART, YOYO };
constexpr int FOREVER = -1;

// Which callbacks run when a sequence is completed early.
enum class Callbacks { ALL, END_ONLY };

// A reference to one animation. It starts by itself with the next step of time and ends silently with its target.
// Copies refer to the same animation; an empty or finished one ignores every call. The default ease is out-quad.
class Tween {
 public:
  // Gets the eased progress: 0 at the start, exactly 1 at the end, and beyond either while an ease overshoots.
  using Step = std::function<void(float progress)>;

  Tween() = default;
  // `begin` runs once, when the tween's turn comes, so that it can read the starting value then.
  static Tween Make(const Owner& target, float seconds, std::function<Step()> begin);

  Tween With(Ease ease, float overshoot = DEFAULT_OVERSHOOT) const;
  Tween With(Curve curve) const;
  Tween After(float delaySeconds) const;
  // `count` is how often it plays in all, or FOREVER.
  Tween Loops(int count, Loop loop = Loop::RESTART) const;
  // Goes on while the time scale is 0.
  Tween Unscaled() const;
  Tween SetTimeScale(float scale) const;
  // Ends with this owner too. Use it when the callbacks belong to something that may die before the target.
  Tween OwnedBy(const Owner& owner) const;

  // Each replaces the callback that was set before.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // Neither finished nor stopped.
  bool IsActive() const;
  // With all its loops, without its delay.
  float Duration() const;
  float Elapsed() const;

  void Pause() const;
  void Resume() const;
  // Stops where it is; no callback runs.
  void Kill() const;
  // Jumps to its end and runs its callbacks. An endless one is killed.
  void Complete(Callbacks callbacks = Callbacks::ALL) const;

 protected:
  explicit Tween(std::shared_ptr<Timeline> timeline);

 private:
  friend class Sequence;

  template <class Change>
  Tween Changed(Change change) const;

  std::shared_ptr<Timeline> _timeline;
};

// Tweens and callbacks on one timeline, which belongs to `owner`. Its default ease is linear; another one bends the
// whole timeline. A step whose own target has gone is skipped, and the rest plays on.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Owner& owner);

  // At the present end.
  Sequence Append(const Tween& tween) const;
  // At the start of the step placed just before.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Action action) const;
  Sequence CallAt(float at, Action action) const;
};

// Feeds `apply` with values from `from` to `to`.
template <class T, class Apply>
Tween TweenValue(const Owner& target, T from, T to, float seconds, Apply apply) {
  return Tween::Make(target, seconds, [=]() -> Tween::Step {
    return [=](float t) { apply(t == 1 ? to : static_cast<T>(from + (to - from) * t)); };
  });
}

// The same, from whatever `get` answers when the tween's turn comes.
template <class T, class Get, class Set>
Tween TweenProperty(const Owner& target, Get get, Set set, T to, float seconds) {
  return Tween::Make(target, seconds, [=]() -> Tween::Step {
    return [=, from = static_cast<T>(get())](float t) { set(t == 1 ? to : static_cast<T>(from + (to - from) * t)); };
  });
}

// Calls `action` once, later. Calls that are due in the same frame run in the order in which they were asked for.
Tween Delay(const Owner& owner, float seconds, Action action);
inline Tween DelayUnscaled(const Owner& owner, float seconds, Action action) {
  return Delay(owner, seconds, std::move(action)).Unscaled();
}

// These reach the tweens, sequences and delays of one target, but not the steps inside somebody else's sequence.
void KillTweens(const Owner& target);
void CompleteTweens(const Owner& target);
bool IsTweening(const Owner& target);
void KillTweensAndSteps(std::span<const Lifetime> targets);

}  // namespace loramel
