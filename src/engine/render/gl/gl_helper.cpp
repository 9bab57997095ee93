#include "engine/render/gl/gl_helper.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace loramel {
namespace {

// Leaves nothing bound, which would keep a texture's memory alive after the drawing context has deleted it, and waits
// for the driver, so that another context may use what was made.
void Settle() {
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  glFinish();
}

}  // namespace

GlHelper::GlHelper() {
  SDL_Window* drawingWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext drawingContext = SDL_GL_GetCurrentContext();
  if (!drawingWindow || !drawingContext) return;
  // A context needs a surface to be current on, and one surface may be current on one thread only.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  _window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (_window) _context = SDL_GL_CreateContext(_window);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  SDL_GL_MakeCurrent(drawingWindow, drawingContext);

  if (_context) {
    std::future<bool> isBound = _bound.get_future();
    const auto serve = [](void* helper) {
      static_cast<GlHelper*>(helper)->Serve();
      return 0;
    };
    _thread = SDL_CreateThread(serve, "gl helper", this);
    if (_thread && isBound.get()) return;
    if (_thread) SDL_WaitThread(_thread, nullptr);
    _thread = nullptr;
    SDL_GL_DeleteContext(_context);
  }
  if (_window) SDL_DestroyWindow(_window);
  _context = nullptr;
  _window = nullptr;
}

GlHelper::~GlHelper() {
  if (!_thread) return;
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  SDL_WaitThread(_thread, nullptr);
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

void GlHelper::Enqueue(std::function<void()> job) {
  if (!IsBeside()) {
    job();
    return;
  }
  {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
}

void GlHelper::Serve() {
  const bool isBound = SDL_GL_MakeCurrent(_window, _context) == 0;
  _bound.set_value(isBound);
  if (!isBound) return;
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      if (_jobs.empty()) break;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    job();
    Settle();
  }
  SDL_GL_MakeCurrent(_window, nullptr);
}

}  // namespace loramel
