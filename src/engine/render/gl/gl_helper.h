#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

struct SDL_Thread;
struct SDL_Window;

namespace loramel {

// A second OpenGL context, sharing its objects with the one current where it is made, that does jobs on a thread of
// its own. A driver that draws in software spends most of its first frame on work that any context of the group may
// do: compiling its first program, which readies the compiler, and clearing the memory of large new textures. Done
// here, it overlaps the drawing thread's own. Where no second context can be had, each job is done where it is asked.
class GlHelper {
 public:
  GlHelper();
  GlHelper(const GlHelper&) = delete;
  GlHelper& operator=(const GlHelper&) = delete;
  // Does what is still queued first, since the futures' holders may be gone but the objects are made all the same.
  ~GlHelper();

  // Once the future is ready, what the job made is complete in every context of the group; a context that had the
  // object bound before must bind it again to see it.
  template <class Job>
  std::future<std::invoke_result_t<Job>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    std::future<std::invoke_result_t<Job>> made = task->get_future();
    Enqueue([task] { (*task)(); });
    return made;
  }

  // Whether jobs are done beside the caller rather than in its own call.
  bool IsBeside() const { return _thread != nullptr; }

 private:
  void Enqueue(std::function<void()> job);
  void Serve();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  std::promise<bool> _bound;
  // Of SDL's making, since SDL frees what it keeps for a thread only when the thread is its own.
  SDL_Thread* _thread = nullptr;
};

}  // namespace loramel
