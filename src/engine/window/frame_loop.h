#pragma once

#include <functional>

namespace loramel {

class EventPump;
class Renderer;
class Window;

// Steps and draws the current scene in real time until the player quits.
// Only frames in which something changed are drawn, and a still or minimised window mostly sleeps.
void RunFrameLoop(Window& window, Renderer& renderer, EventPump& events,
                  const std::function<void(float seconds)>& step);

}  // namespace loramel
