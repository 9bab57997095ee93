#pragma once

#include <functional>

namespace loramel {

// Xlib ends the process on its own, with a failure, when the connection to the X server breaks, as it does when the
// desktop session ends under a running game. While a watch lives, it runs `lastWords` at that moment instead, so that
// the game can store what it keeps until it closes, and then ends the process with success: nothing went wrong that
// the player could mend. Once the watch is gone, a broken connection only ends the process with success, as the game
// has closed. Does nothing on other display systems, where SDL asks the game to quit instead.
class DisplayLossWatch {
 public:
  explicit DisplayLossWatch(std::function<void()> lastWords);
  DisplayLossWatch(const DisplayLossWatch&) = delete;
  DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;
  ~DisplayLossWatch();
};

}  // namespace loramel
