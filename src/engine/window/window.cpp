/*
 * Opens the game's SDL window with its OpenGL ES 3 context, and tells where it stands, how large
 * it is and how fast its display refreshes. Construction takes steps that build on one another:
 * SDL's video system, then the window, then the context, and a failure in one of them throws with
 * a remedy for the player. A place kept from an earlier run is first fitted to the displays that
 * are there now. The last ordinary place stays remembered, so that a maximised window can still
 * say where it returns to.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string_view>

#include "engine/base/error.h"
#include "engine/render/bitmap.h"

namespace loramel {
namespace {

constexpr Vec2Int ASPECT{9, 16};
constexpr Vec2Int USUAL_SIZE{594, 1056};
// Leaves room for the title bar.
constexpr float SHARE_OF_DISPLAY = 0.9f;
constexpr int USUAL_REFRESH_RATE = 60;
// What the player can do when the game cannot open its window.
constexpr const char* NO_DISPLAY_REMEDY = "Start the game on a desktop, where DISPLAY or WAYLAND_DISPLAY is set.";
constexpr const char* NO_DRIVER_REMEDY = "Install a graphics driver with OpenGL ES 3, and start the game again.";

// A graphics driver that is unloaded with its window leaves allocations behind, which the leak checker would count
// against us and no suppression could name.
void KeepDriverLoadedForLeakChecker() {
#ifdef LORAMEL_SANITIZED
  // RTLD_NOLOAD loads nothing new and RTLD_NODELETE pins what is already there, so this has to run
  // after the context has brought the driver in.
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

// Whole steps of 9 by 16 keep the shape exact. A usable 1920 by 1040 allows the smaller of 192 and
// 58.5 steps, so 58, which gives 522 by 928. The minimum size is 25 such steps, so raising to it
// keeps the shape too.
Vec2Int FitToDisplay() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return USUAL_SIZE;
  const Vec2 steps = Vec2(display.w, display.h) * SHARE_OF_DISPLAY / Vec2(ASPECT);
  return glm::max(ASPECT * FloorToInt(std::min(steps.x, steps.y)), Window::MINIMUM_SIZE);
}

// The display that shows the middle of the place, if any does.
std::optional<SDL_Rect> DisplayOf(const WindowPlace& place) {
  const SDL_Point middle{place.position.x + place.size.x / 2, place.position.y + place.size.y / 2};
  for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(index, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return bounds;
  }
  return std::nullopt;
}

// A display may have gone, or shrunk, since the place was kept: the window then opens as it would without one.
std::optional<WindowPlace> KeptOnDisplay(const std::optional<WindowPlace>& place) {
  if (!place) return std::nullopt;
  const std::optional<SDL_Rect> display = DisplayOf(*place);
  if (!display) return std::nullopt;
  WindowPlace kept = *place;
  // The upper bound is raised to the lower one because a clamp needs them in order, even on a
  // display smaller than the minimum size.
  kept.size =
      glm::clamp(kept.size, Window::MINIMUM_SIZE, glm::max(Vec2Int(display->w, display->h), Window::MINIMUM_SIZE));
  // The size is settled first because it limits the position. On a usable 1920 by 1040 at the
  // origin, a 600 by 1000 window kept at (1500, 200) moves to (1320, 40).
  kept.position = glm::clamp(
      kept.position, Vec2Int(display->x, display->y),
      glm::max(Vec2Int(display->x + display->w, display->y + display->h) - kept.size, Vec2Int(display->x, display->y)));
  return kept;
}

SDL_Window* Open(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const std::optional<WindowPlace> place = options.offscreen ? std::nullopt : KeptOnDisplay(options.place);
  // A kept place wins over the size asked for, and that wins over the default. Offscreen no place
  // is used, and the size stands as asked, even below the minimum.
  Vec2Int size = options.size.value_or(options.offscreen ? USUAL_SIZE : FitToDisplay());
  Vec2Int position{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
  if (place) std::tie(size, position) = std::pair(place->size, place->position);
  if (!options.offscreen) size = glm::max(size, Window::MINIMUM_SIZE);
  const Uint32 maximized = place && place->maximized ? SDL_WINDOW_MAXIMIZED : 0;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), position.x, position.y, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | maximized);
  if (!window) Fail("No window with OpenGL ES 3 could be opened: {}. {}", SDL_GetError(), NO_DRIVER_REMEDY);
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, Window::MINIMUM_SIZE.x, Window::MINIMUM_SIZE.y);
  return window;
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
  // The override priority beats a driver that the environment names.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    Fail("There is no display to open a window on: {}. {}", SDL_GetError(), NO_DISPLAY_REMEDY);

  // SDL falls back on drawing to nowhere, which would leave the player with a game that runs unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL_GetHint also sees the environment's SDL_VIDEODRIVER, so a driver chosen by name passes and
  // SDL's own fallback is refused.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    // No destructor runs for a constructor that throws, so the video system is closed by hand
    // here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("There is no display to open a window on. {}", NO_DISPLAY_REMEDY);
  }
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Members are built in the order of their declaration and destroyed in reverse: the context goes
// before its window, and the window before the video system, also when the failure below cuts this
// short.
Window::Window(const WindowOptions& options)
    : _video(options.offscreen),
      _window(Open(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
  if (!_context) Fail("The graphics driver offers no OpenGL ES 3: {}. {}", SDL_GetError(), NO_DRIVER_REMEDY);
  KeepDriverLoadedForLeakChecker();
  SDL_GL_SetSwapInterval(options.verticalSync ? 1 : 0);
  _restoredPlace = Place();
  // A window that opens maximised gives Place no ordinary bounds to read, so the kept ones become
  // what it returns to.
  if (const auto place = KeptOnDisplay(options.place); place && place->maximized) {
    _restoredPlace = {place->position, place->size};
  }
}

WindowPlace Window::Place() const {
  const Uint32 flags = SDL_GetWindowFlags(_window.get());
  if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) {
    WindowPlace place = _restoredPlace;
    place.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    return place;
  }
  SDL_GetWindowPosition(_window.get(), &_restoredPlace.position.x, &_restoredPlace.position.y);
  SDL_GetWindowSize(_window.get(), &_restoredPlace.size.x, &_restoredPlace.size.y);
  return _restoredPlace;
}

Vec2Int Window::PixelSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

Vec2Int Window::Size() const {
  Vec2Int size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

// The answer is above 0 whatever SDL reports, and the frame loop relies on that when it divides by
// it. SDL gives 0 for an unknown rate.
int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
  return known && mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

uint32_t Window::Id() const { return SDL_GetWindowID(_window.get()); }

void Window::SetIcon(const Bitmap& icon) {
  std::vector<uint8_t> bytes = icon.StraightBytes();
  // The surface borrows the bytes instead of copying them, so they must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), icon.size.x, icon.size.y, 32,
                                                            icon.size.x * Bitmap::RGBA, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

}  // namespace loramel
