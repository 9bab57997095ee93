#include "content/pipeline/jobs.h"

#include <thread>
#include <vector>

namespace loramel {

void Jobs::Add(Job job) {
  const std::scoped_lock lock(_mutex);
  _waiting.push_back(std::move(job));
  _changed.notify_one();
}

void Jobs::RunAll() {
  std::vector<std::jthread> workers;
  for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back([this] { Work(); });
  Work();
}

void Jobs::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return !_waiting.empty() || _running == 0; });
    if (_waiting.empty()) return;
    const Job job = std::move(_waiting.front());
    _waiting.pop_front();
    ++_running;

    lock.unlock();
    try {
      job();
    } catch (const std::exception& error) {
      _problems.Add(error.what());
    }
    lock.lock();

    if (--_running == 0) _changed.notify_all();
  }
}

}  // namespace loramel
