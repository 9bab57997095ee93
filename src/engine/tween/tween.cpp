/*
 * Builds the handles that create, set up and end animations. A handle shares a timeline, which its
 * constructor adds to the current Tweener; `Tweener::Step` moves it from then on, while the
 * setters here only write into its settings. Sequences take other handles' timelines as steps, and
 * the free functions at the end find timelines in the Tweener's list by target.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"
#include "engine/tween/tweener.h"

namespace loramel {
namespace {

// Plays in two stages: Begin asks `_begin` for the `_step`, which Apply then feeds with progress.
class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(const Owner& target, float seconds, std::function<Tween::Step()> begin)
      : Timeline(target, seconds), _begin(std::move(begin)) {}

  // Both functions may have captured objects or handles, so they go along with the settings;
  // afterwards Apply finds no `_step` and does nothing.
  void Release() override {
    Timeline::Release();
    _begin = nullptr;
    _step = nullptr;
  }

 private:
  void Begin() override {
    // Empty for `Delay`, and calling an empty std::function would throw.
    if (_begin) _step = _begin();
  }
  void Apply(float progress, Callbacks) override {
    if (_step) _step(progress);
  }

  std::function<Tween::Step()> _begin;
  Tween::Step _step;
};

// Collects shared pointers in a list of its own, so callbacks run by the caller may add to the
// Tweener without upsetting the caller's loop. It compares the target only, not the owner given to
// OwnedBy.
std::vector<std::shared_ptr<Timeline>> TimelinesOf(const Owner& target) {
  std::vector<std::shared_ptr<Timeline>> found;
  const Lifetime lifetime = target.GetLifetime();
  for (const auto& timeline : Tweener::Get().Timelines()) {
    if (timeline->Target() == lifetime && !timeline->settings.nested && timeline->IsActive()) found.push_back(timeline);
  }
  return found;
}

// FOREVER has no end to seek to. Seek counts from after the delay, so Duration alone is the end.
void CompleteTimeline(Timeline& timeline, Callbacks callbacks) {
  timeline.settings.loops == FOREVER ? timeline.Kill() : timeline.Seek(timeline.Duration(), callbacks);
}

SequenceTimeline& AsSequence(const std::shared_ptr<Timeline>& timeline) {
  if (!timeline) Fail("A sequence needs an owner before it can take steps.");
  // The unchecked cast relies on Sequence's constructor, which makes a SequenceTimeline; a
  // default-constructed Sequence has no timeline at all.
  return static_cast<SequenceTimeline&>(*timeline);
}

}  // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) { Tweener::Get().Add(_timeline); }

Tween Tween::Make(const Owner& target, float seconds, std::function<Step()> begin) {
  return Tween(std::make_shared<ValueTimeline>(target, seconds, std::move(begin)));
}

// Runs `change` at once, and only on an active timeline; otherwise the setting is dropped and the
// chain goes on.
template <class Change>
Tween Tween::Changed(Change change) const {
  if (IsActive()) change(_timeline->settings);
  return *this;
}

Tween Tween::With(Ease ease, float overshoot) const {
  return Changed([=](auto& settings) {
    settings.ease = ease;
    settings.overshoot = overshoot;
  });
}
Tween Tween::With(Curve curve) const {
  return Changed([&](auto& settings) { settings.curve = std::move(curve); });
}
Tween Tween::After(float delaySeconds) const {
  return Changed([=](auto& settings) { settings.delay = std::max(delaySeconds, 0.0f); });
}
Tween Tween::Loops(int count, Loop loop) const {
  return Changed([=](auto& settings) {
    // A count of -3 means FOREVER, 0 becomes 1, and 3 stays 3.
    settings.loops = count < 0 ? FOREVER : std::max(count, 1);
    settings.loop = loop;
  });
}
Tween Tween::Unscaled() const {
  return Changed([](auto& settings) { settings.unscaled = true; });
}
Tween Tween::SetTimeScale(float scale) const {
  return Changed([=](auto& settings) { settings.timeScale = scale; });
}
Tween Tween::OwnedBy(const Owner& owner) const {
  return Changed([&](auto& settings) { settings.owner = owner.GetLifetime(); });
}
Tween Tween::OnStart(Action action) const {
  return Changed([&](auto& settings) { settings.onStart = std::move(action); });
}
Tween Tween::OnUpdate(Action action) const {
  return Changed([&](auto& settings) { settings.onUpdate = std::move(action); });
}
Tween Tween::OnComplete(Action action) const {
  return Changed([&](auto& settings) { settings.onComplete = std::move(action); });
}

bool Tween::IsActive() const { return _timeline && _timeline->IsActive(); }
float Tween::Duration() const { return _timeline ? static_cast<float>(_timeline->Duration()) : 0; }
float Tween::Elapsed() const { return _timeline ? static_cast<float>(_timeline->Elapsed()) : 0; }

void Tween::Pause() const {
  if (_timeline) _timeline->settings.paused = true;
}
void Tween::Resume() const {
  if (_timeline) _timeline->settings.paused = false;
}
void Tween::Kill() const {
  if (_timeline) _timeline->Kill();
}
void Tween::Complete(Callbacks callbacks) const {
  // A callback may overwrite the variable that this was called on.
  if (const auto timeline = _timeline) CompleteTimeline(*timeline, callbacks);
}

Sequence::Sequence(const Owner& owner) : Tween(std::make_shared<SequenceTimeline>(owner)) {}

// Reading End fails on a sequence without an owner even when `tween` is empty, which Insert would
// skip.
Sequence Sequence::Append(const Tween& tween) const { return Insert(AsSequence(_timeline).End(), tween); }
Sequence Sequence::Join(const Tween& tween) const { return Insert(AsSequence(_timeline).LastStart(), tween); }

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (tween._timeline) AsSequence(_timeline).Place(at, tween._timeline);
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  AsSequence(_timeline).Wait(seconds);
  return *this;
}

Sequence Sequence::Call(Action action) const { return CallAt(AsSequence(_timeline).End(), std::move(action)); }

Sequence Sequence::CallAt(float at, Action action) const {
  AsSequence(_timeline).Place(at, std::move(action));
  return *this;
}

// A tween without a step: only its clock matters, and the action is its onComplete.
Tween Delay(const Owner& owner, float seconds, Action action) {
  return Tween::Make(owner, seconds, nullptr).OnComplete(std::move(action));
}

void KillTweens(const Owner& target) {
  for (const auto& timeline : TimelinesOf(target)) timeline->Kill();
}

void CompleteTweens(const Owner& target) {
  for (const auto& timeline : TimelinesOf(target)) CompleteTimeline(*timeline, Callbacks::ALL);
}

bool IsTweening(const Owner& target) { return !TimelinesOf(target).empty(); }

void KillTweensAndSteps(std::span<const Lifetime> targets) {
  for (const auto& timeline : Tweener::Get().Timelines()) {
    if (std::ranges::find(targets, timeline->Target()) != targets.end()) timeline->Kill();
    // Asked of each timeline, whatever its own target, since a sequence may hold steps that belong
    // to others.
    timeline->KillSteps(targets);
  }
}

}  // namespace loramel
