#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/current.h"

namespace loramel {

// While one exists, pictures are decoded as soon as they are loaded, beside the game, so that drawing finds them ready.
// A game that is never drawn does without it and decodes nothing.
//
// A popup brings several large pictures at once and its first frame waits for all of them, so a few workers share
// the jobs.
class DecodeThread : public Current<DecodeThread> {
 public:
  DecodeThread();

  // The newest job runs first: it belongs to the screen that is opening now.
  void Add(std::function<void()> job);
  // Runs after every job that is waiting now or comes later, so that work ahead of time never holds up a screen.
  void AddWhenIdle(std::function<void()> job);

 private:
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::deque<std::function<void()>> _jobs;
  // Last, so that they stop before the jobs they take from are gone.
  std::vector<std::jthread> _workers;
};

}  // namespace loramel
