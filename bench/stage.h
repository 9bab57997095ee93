#pragma once

#include <vector>

#include "engine/render/decode_thread.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "scenario/scenario.h"

namespace loramel {

// The real game in an offscreen window of 594 x 1056, played by scenario lines and timed frame by frame.
class Stage {
 public:
  // Milliseconds, one entry for each frame that had to be drawn.
  struct Frames {
    // Stepping the game and painting the scene: everything before the graphics driver.
    std::vector<double> ownWork;
    // The same, and the driver's work until the picture is finished.
    std::vector<double> whole;
    int mostDrawCalls = 0;
  };

  Stage();

  // When the window had shown its first frame, cleared and finished as a bare GL window's is, in `NowMs` time.
  double WindowShownAt() const { return _windowShownAt; }

  // Draws one frame in every `drawEvery`, and keeps no times.
  void Play(std::string_view lines, int drawEvery = 20);
  Frames Measure(std::string_view lines);
  // Draws the current scene to the end, and answers how long that took.
  double Draw();

 private:
  Window _window;
  double _windowShownAt;
  Renderer _renderer;
  Scenario _scenario;
  DecodeThread _decodeThread;
};

double NowMs();
double Percentile(std::vector<double> values, double share);
double ResidentMegabytes();

}  // namespace loramel
