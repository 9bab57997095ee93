#include "engine/window/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/window/event_pump.h"
#include "engine/window/window.h"

namespace loramel {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// Timers and sounds go on while nothing moves; any event ends these waits at once.
constexpr float STILL_FRAME_SECONDS = 1 / 30.0f;
constexpr float MINIMIZED_FRAME_SECONDS = 0.1f;

// Not every driver waits for the display. Stopping a little short leaves the pace to those that do.
constexpr float PACING_SHARE = 0.9f;

}  // namespace

void RunFrameLoop(Window& window, Renderer& renderer, EventPump& events,
                  const std::function<void(float seconds)>& step) {
  Scene& scene = Scene::Get();
  Clock::time_point lastFrame = Clock::now();
  float patience = 0;

  for (events.Pump(0); !events.IsQuitRequested(); events.Pump(patience)) {
    const Clock::time_point now = Clock::now();
    step(Duration(now - std::exchange(lastFrame, now)).count());

    const bool draws = scene.IsDirty() && !events.IsMinimized();
    if (draws) {
      Guarded("drawing", [&] { renderer.Draw(scene); });
      window.Present();
    }
    const float frameSeconds = PACING_SHARE / static_cast<float>(window.RefreshRate());
    std::this_thread::sleep_for(Duration(frameSeconds) - (Clock::now() - now));

    const float restSeconds = events.IsMinimized() ? MINIMIZED_FRAME_SECONDS : STILL_FRAME_SECONDS;
    patience = draws || !Input::Get().IsIdle() ? 0 : restSeconds - frameSeconds;
  }
}

}  // namespace loramel
