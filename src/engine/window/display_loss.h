#pragma once

#include <functional>

namespace loramel {

// Xlib ends the process on its own, with a failure, when the connection to the X server breaks, as it does when the
// desktop session ends under a running game. Once a window is open, this runs `lastWords` at that moment instead, so
// that the game can store what it keeps until it closes, and then ends the process with success: nothing went wrong
// that the player could mend. Does nothing on other display systems, where SDL asks the game to quit instead.
void WhenDisplayIsLost(std::function<void()> lastWords);

}  // namespace loramel
