/*
 * Plays scenario lines on the real game and times its frames through `aroundFrame`, a callback
 * that `Play` and `Measure` each replace before they run. A timing that includes drawing ends with
 * glFinish, because GL calls may return before their work is done.
 */
#include "stage.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <fstream>

#include "engine/render/drawing.h"

namespace loramel {

namespace {

double ShowClearedFrame() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  return NowMs();
}

}  // namespace

// Members are built in the order of their declaration, so the window is there before the clear,
// and the time is taken before the renderer is built.
Stage::Stage() : _window({.offscreen = true, .verticalSync = false}), _windowShownAt(ShowClearedFrame()) {}

void Stage::Play(std::string_view lines, int drawEvery) {
  _scenario.game.aroundFrame = [&](const Action& step) {
    step();
    if (Time::Frame() % drawEvery == 0) Draw();
  };
  _scenario.Run("bench", lines);
}

Stage::Frames Stage::Measure(std::string_view lines) {
  Frames frames;
  Drawing drawing;
  _scenario.game.aroundFrame = [&](const Action& step) {
    const double start = NowMs();
    step();
    const double stepped = NowMs();
    // A frame that changed nothing leaves no entry, so the length of `whole` is the number of
    // frames drawn.
    if (!Scene::Get().IsDirty()) return;
    // The renderer paints for itself, so this first painting only shows our share. It also meets the cold caches.
    PaintScene(Scene::Get(), drawing);
    frames.ownWork.push_back(NowMs() - start);
    // Leaves out the painting above, which `Draw` repeats: 4 ms of stepping, 2 of painting and 7
    // of drawing give 6 of own work and 11 for the whole.
    frames.whole.push_back(stepped - start + Draw());
    frames.mostDrawCalls = std::max(frames.mostDrawCalls, _renderer.DrawCalls());
  };
  _scenario.Run("bench", lines);
  return frames;
}

double Stage::Draw() {
  const double start = NowMs();
  _renderer.Draw(Scene::Get());
  glFinish();
  return NowMs() - start;
}

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The rank is rounded down: of 200 values, a share of 0.99 takes index 197 and a share of 1 the
  // largest.
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double ResidentMegabytes() {
  double pages = 0;
  // The first number is the total size and the second the resident one, so the second read
  // overwrites the first.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace loramel
