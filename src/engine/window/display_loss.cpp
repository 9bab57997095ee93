#include "engine/window/display_loss.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

namespace loramel {
namespace {

// Xlib's own types, spelled without its headers: SDL loads the library only when it drives an X display.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

constexpr char XLIB[] = "libX11.so.6";

std::function<void()>& LastWords() {
  static std::function<void()> lastWords;
  return lastWords;
}

// Xlib would end the process as soon as this returned, and the connection is of no more use, so it never returns.
[[noreturn]] int OnConnectionBroken(void*) {
  try {
    if (LastWords()) LastWords()();
  } catch (...) {
    // Whatever could not be stored is lost with the display; the end is the same.
  }
  // Destructors would talk to the server that has gone.
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> lastWords) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return;
  void* xlib = dlopen(XLIB, RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return;
  const auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
  // The library stays loaded by SDL; this reference only found it.
  dlclose(xlib);
  if (!setHandler) return;
  LastWords() = std::move(lastWords);
  setHandler(OnConnectionBroken);
}

// What the last words refer to is going away.
DisplayLossWatch::~DisplayLossWatch() { LastWords() = nullptr; }

}  // namespace loramel
