#include "engine/window/message_window.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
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

extern "C" void EndAsClosed(int) { _exit(EXIT_FAILURE); }

// SDL may show the box from a child process, which must not outlive the program that it speaks for.
pid_t boxOwner = 0;

void TieChildToBoxOwner() {
  if (boxOwner == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != boxOwner) _exit(EXIT_FAILURE);
}

// SDL's box waits for its own button only, so logging out or a launcher's stop would hang on it. While this lives a
// request to stop ends the program as closing the box does: the message has been given and nothing is left to keep.
class StopRequestsEndTheProgram {
 public:
  StopRequestsEndTheProgram() {
    static const int TIED = pthread_atfork(nullptr, nullptr, TieChildToBoxOwner);
    static_cast<void>(TIED);
    boxOwner = getpid();
    struct sigaction action {};
    action.sa_handler = EndAsClosed;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(SIGNALS); ++i) sigaction(SIGNALS[i], &action, &_usual[i]);
  }
  ~StopRequestsEndTheProgram() {
    boxOwner = 0;
    for (size_t i = 0; i < std::size(SIGNALS); ++i) sigaction(SIGNALS[i], &_usual[i], nullptr);
  }
  StopRequestsEndTheProgram(const StopRequestsEndTheProgram&) = delete;
  StopRequestsEndTheProgram& operator=(const StopRequestsEndTheProgram&) = delete;

 private:
  static constexpr int SIGNALS[] = {SIGTERM, SIGINT};
  struct sigaction _usual[std::size(SIGNALS)]{};
};

}  // namespace

bool ShowMessageWindow(const std::string& title, const std::string& message) {
  if (!NamesADisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL would find the display all the same and show the window there, although the game was told to draw offscreen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  bool isShown = false;
  if (driver != "offscreen" && driver != "dummy") {
    const StopRequestsEndTheProgram stopEnds;
    isShown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr) == 0;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return isShown;
}

}  // namespace loramel
