#pragma once

#include <string>

namespace loramel {

// Puts a sentence before the player in a small window of the desktop's, for a fault that ends the game before its own
// window could say it, and returns once the player has closed it. Where there is no display (none is named, or SDL is
// told to draw offscreen or nowhere, as tests and tools are) it shows nothing and returns at once, so that nothing
// waits for a click that cannot come. False when nothing was shown. A SIGTERM or SIGINT while it waits ends the program
// with EXIT_FAILURE, as a refusal ends once the player has closed its window.
bool ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace loramel
