#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/tween/tween.h"

namespace loramel {

// What a routine can wait for besides a tween or another routine.
struct Wait {
  // Asked once a frame, from the next frame on.
  std::function<bool()> isOver;
  bool skip = false;
};
Wait NextFrame();
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

// A function that spans frames and reads top to bottom:
//
//   Routine Banner::Blink() {
//     co_await Seconds(1);
//     co_await _view.plate->Fade(0, FADE_SECONDS);
//   }
//   StartRoutine(*this, Blink());
//
// Write routines as functions that take their arguments by value. A lambda's captures do not survive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  // Runs on if its wait is over; true once it has ended. Throws what the routine threw.
  bool Step();

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

struct Routine::promise_type {
  struct Pause {
    bool skip;

    bool await_ready() const { return skip; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  Pause await_transform(const Wait& wait);
  // Until it has finished or been stopped.
  Pause await_transform(const Tween& tween);
  Pause await_transform(Routine&& routine);

  std::function<bool()> isWaitOver;
  std::exception_ptr error;
};

// A reference to a started routine.
class RoutineHandle {
 public:
  struct Task;

  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  // It never resumes. Harmless on one that has ended.
  void Stop() const;

 private:
  std::weak_ptr<Task> _task;
};

// Runs the routine up to its first wait now, and the rest in later frames for as long as `owner` lives.
RoutineHandle StartRoutine(const Owner& owner, Routine routine);

RoutineHandle DelayOneFrame(const Owner& owner, Action action);
// Asks from the next frame on, so the action never runs inside this call.
RoutineHandle WaitUntil(const Owner& owner, std::function<bool()> condition, Action action);

// Resumes the started routines once a frame, oldest first.
class RoutineRunner : public Current<RoutineRunner> {
 public:
  RoutineHandle Start(const Owner& owner, Routine routine);
  void Step();
  void Clear() { std::exchange(_tasks, {}); }

 private:
  std::vector<std::shared_ptr<RoutineHandle::Task>> _tasks;
};

}  // namespace loramel
