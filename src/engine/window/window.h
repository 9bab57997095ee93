#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace loramel {

struct Bitmap;

// Where a window stood and how large it was, in the desktop's units, as a program opens it again at the next start.
struct WindowPlace {
  Vec2Int position{};
  Vec2Int size{};
  bool maximized = false;

  bool operator==(const WindowPlace&) const = default;
};

struct WindowOptions {
  std::string title;
  // Without one the window opens at 9:16, as tall as suits the display.
  std::optional<Vec2Int> size;
  // Where the window stood the last time. It opens there again, kept on a display that is still there and no larger
  // than it; without a place, or at one that no display shows, it opens as without, in the middle.
  std::optional<WindowPlace> place;
  // Draws without a display, for screenshots and tests.
  bool offscreen = false;
  // Whether `Present` waits for the display's next refresh.
  bool verticalSync = true;
};

// A resizable window with an OpenGL ES 3 context, which is current for as long as the window lives. Its events are
// left in SDL's queue.
class Window {
 public:
  // The canvas shrinks with the window, and below this the smallest texts, the labels under the event buttons, stop
  // being readable: their digits are 5 pixels high here. At 9:16, a narrow window and a low one reach that floor
  // together. The window manager keeps the window at least this large.
  static constexpr Vec2Int MINIMUM_SIZE{225, 400};

  // Throws, saying what is missing, when there is no display or no OpenGL.
  explicit Window(const WindowOptions& options);

  // On a HiDPI display this is more than `Size`.
  Vec2Int PixelSize() const;
  // In the units of pointer events.
  Vec2Int Size() const;
  // In frames a second.
  int RefreshRate() const;
  // Where it stands now. Maximised, it answers the ordinary place that it had when last asked, to which it returns, so
  // ask on every frame.
  WindowPlace Place() const;
  // What SDL's events for this window carry.
  uint32_t Id() const;

  void SetIcon(const Bitmap& icon);
  // Shows what has been drawn.
  void Present();

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offscreen);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  VideoSystem _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  // The last place that was neither maximised nor full-screen: a memory of the window's, no part of what it shows.
  mutable WindowPlace _restoredPlace;
};

}  // namespace loramel
