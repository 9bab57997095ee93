/*
 * Runs queued jobs on several threads until the queue is empty and no job is left that could add
 * to it.
 */
#include "content/pipeline/jobs.h"

#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/base/strings.h"

namespace loramel {

namespace {

// The build hands its own number of jobs on, so that one setting limits both; otherwise every processor works.
unsigned WorkerCount() {
  const char* setting = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
  const std::optional<int> count = setting ? ParseInt(setting) : std::nullopt;
  if (count && *count > 0) return static_cast<unsigned>(*count);
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void Jobs::Add(Job job) {
  const std::scoped_lock lock(_mutex);
  _waiting.push_back(std::move(job));
  _changed.notify_one();
}

void Jobs::RunAll() {
  std::vector<std::jthread> workers;
  // Counts from 1 because the calling thread works too: four workers are three threads and this
  // one. Leaving the function joins them.
  for (unsigned i = 1; i < WorkerCount(); ++i) workers.emplace_back([this] { Work(); });
  Work();
}

void Jobs::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    // An empty queue is not the end while a job runs, since that job may add others. The last to
    // end wakes all sleepers, so that they can leave.
    _changed.wait(lock, [this] { return !_waiting.empty() || _running == 0; });
    if (_waiting.empty()) return;
    const Job job = std::move(_waiting.front());
    _waiting.pop_front();
    ++_running;

    // The job may call Add, which takes the same mutex.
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
