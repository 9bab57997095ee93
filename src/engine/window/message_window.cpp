#include "engine/window/message_window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

// The window is as wide as its longest line, and a sentence that names a folder is long.
constexpr int LINE_CHARACTERS = 64;

std::string Wrapped(std::string_view message) {
  std::string text;
  int lineLength = 0;
  for (const std::string& word : Split(message, " ")) {
    const int length = CharacterCount(word);
    if (lineLength > 0 && lineLength + 1 + length > LINE_CHARACTERS) {
      text += '\n';
      lineLength = 0;
    } else if (!text.empty()) {
      text += ' ';
      ++lineLength;
    }
    text += word;
    lineLength += length;
  }
  return text;
}

bool NamesADisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* display = std::getenv(variable); display && *display) return true;
  }
  return false;
}

}  // namespace

bool ShowMessageWindow(const std::string& title, const std::string& message) {
  if (!NamesADisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL would find the display all the same and show the window there, although the game was told to draw offscreen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool isShown =
      driver != "offscreen" && driver != "dummy" &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr) == 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return isShown;
}

}  // namespace loramel
