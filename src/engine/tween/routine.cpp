/*
 * Runs coroutines in steps. A co_await leaves a condition in the promise; Routine::Step asks it
 * and resumes the coroutine only once it holds, and RoutineRunner::Step does this for the started
 * tasks, at most once a frame. The runner's list owns the tasks and handles only watch them, so
 * stopping one merely marks it, and the runner frees it later.
 */
#include "engine/tween/routine.h"

#include "engine/base/time.h"

namespace loramel {

struct RoutineHandle::Task {
  Routine routine;
  Lifetime owner;
  int64_t lastFrame = 0;
  bool ended = false;

  bool IsRunning() const { return !ended && owner.IsAlive(); }

  void Step() {
    lastFrame = Time::Frame();
    bool goesOn = false;
    // `goesOn` is set only when the step returns, so a routine that threw counts as ended.
    Guarded("routine", [&] { goesOn = !routine.Step(); });
    if (!goesOn) ended = true;
  }
};

namespace {

constexpr double TOLERANCE = 1e-5;

Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  Invoke(action);
}

}  // namespace

Wait NextFrame() {
  return {[] { return true; }};
}

Wait Seconds(float seconds) {
  return {[end = Time::Now() + seconds - TOLERANCE] { return Time::Now() >= end; }};
}

Wait UnscaledSeconds(float seconds) {
  return {[end = Time::UnscaledNow() + seconds - TOLERANCE] { return Time::UnscaledNow() >= end; }};
}

Wait Until(std::function<bool()> condition) {
  // Asked before the move below, which would leave nothing to call.
  const bool holds = condition();
  return {std::move(condition), holds};
}

bool Routine::Step() {
  promise_type& promise = _coroutine.promise();
  if (promise.isWaitOver && !promise.isWaitOver()) return false;
  // Cleared before resuming, since the next co_await sets a new one during that call.
  promise.isWaitOver = nullptr;
  _coroutine.resume();
  if (promise.error) std::rethrow_exception(promise.error);
  return _coroutine.done();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
  isWaitOver = wait.isOver;
  return {wait.skip};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Tween& tween) {
  return await_transform(Until([tween] { return !tween.IsActive(); }));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& routine) {
  // Until runs the inner routine to its first wait at once. The pointer is shared because
  // std::function needs a callable it can copy.
  return await_transform(Until([inner = std::make_shared<Routine>(std::move(routine))] { return inner->Step(); }));
}

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto task = _task.lock()) task->ended = true;
}

RoutineHandle RoutineRunner::Start(const Owner& owner, Routine routine) {
  const auto task = std::make_shared<RoutineHandle::Task>(std::move(routine), owner.GetLifetime());
  _tasks.push_back(task);
  if (task->IsRunning()) task->Step();
  return RoutineHandle(task);
}

void RoutineRunner::Step() {
  for (size_t i = 0; i < _tasks.size(); ++i) {
    // Stepping may start routines and grow the list, so the loop goes by index and the reference
    // is to the task itself. The new ones carry this frame's number and are passed over.
    RoutineHandle::Task& task = *_tasks[i];
    if (task.IsRunning() && task.lastFrame != Time::Frame()) task.Step();
  }
  // Freeing a routine runs its locals' destructors, which must not find the list half erased.
  const auto all = _tasks;
  std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

RoutineHandle StartRoutine(const Owner& owner, Routine routine) {
  return RoutineRunner::Get().Start(owner, std::move(routine));
}

RoutineHandle DelayOneFrame(const Owner& owner, Action action) {
  return StartRoutine(owner, CallAfter(NextFrame(), std::move(action)));
}

RoutineHandle WaitUntil(const Owner& owner, std::function<bool()> condition, Action action) {
  return StartRoutine(owner, CallAfter({std::move(condition)}, std::move(action)));
}

}  // namespace loramel
