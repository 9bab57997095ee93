#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "content/pipeline/problems.h"

namespace loramel {

// Work spread over all cores, or as many as CMAKE_BUILD_PARALLEL_LEVEL names. A job may add further jobs. One that
// throws becomes a problem, and the others go on.
class Jobs {
 public:
  using Job = std::function<void()>;

  explicit Jobs(Problems& problems) : _problems(problems) {}

  void Add(Job job);
  // Returns when every job has ended, those added meanwhile included.
  void RunAll();

 private:
  void Work();

  Problems& _problems;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _waiting;
  int _running = 0;
};

}  // namespace loramel
