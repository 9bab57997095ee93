#include "engine/render/decode_thread.h"

namespace loramel {

void DecodeThread::Add(std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  _wake.notify_one();
}

void DecodeThread::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_wake.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> job = std::move(_jobs.back());
    _jobs.pop_back();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace loramel
