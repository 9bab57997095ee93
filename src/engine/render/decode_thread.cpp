#include "engine/render/decode_thread.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

namespace loramel {
namespace {

// More workers took the cores that the game's own frames and the graphics driver need while the menu first loads.
constexpr unsigned MAX_WORKERS = 2;
// The C library's own starting point. Left to itself it raises the bar to the largest block freed so far.
constexpr int MAPPED_FROM_BYTES = 128 * 1024;

}  // namespace

DecodeThread::DecodeThread() {
  // The decoders' libraries are loaded on first use without a lock, so that first use happens here, before any worker.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // Each worker allocates from a heap of its own, and a decoded picture that was placed there stayed as the heap's
  // high water after it was freed. Pictures are mapped on their own instead, and go back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
  // One core stays with the game's own frame.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MAX_WORKERS + 1) - 1;
  for (unsigned worker = 0; worker < count; ++worker) {
    _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

void DecodeThread::Add(std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  _wake.notify_one();
}

void DecodeThread::AddWhenIdle(std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  _jobs.push_front(std::move(job));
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
