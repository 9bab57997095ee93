#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/base/current.h"

namespace loramel {

// While one exists, pictures are decoded as soon as they are loaded, beside the game, so that drawing finds them ready.
// A game that is never drawn does without it and decodes nothing.
class DecodeThread : public Current<DecodeThread> {
 public:
  // The newest job runs first: it belongs to the screen that is opening now.
  void Add(std::function<void()> job);

 private:
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::deque<std::function<void()>> _jobs;
  std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace loramel
