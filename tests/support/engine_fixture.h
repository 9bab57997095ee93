#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace loramel {

// A bare engine that is stepped by hand. An uncaught error fails the test.
class EngineFixture : public testing::Test, public Owner {
 protected:
  static constexpr float FRAME_SECONDS = 1 / 60.0f;

  void Step(float seconds = FRAME_SECONDS) { engine.Step(seconds); }
  void Wait(float seconds) {
    for (int frame = RoundToInt(seconds / FRAME_SECONDS); frame > 0; --frame) Step();
  }

  Node& Stage() const { return engine.scene.Stage(); }
  // Instantiates a template that is written in the test.
  Node& Build(std::string yaml) {
    const std::string name = fmt::format("Test{}", _templateCount++);
    engine.templates.Define(name, std::move(yaml));
    return Instantiate(name, Stage());
  }

  void Tap(Vec2 position) { Drag(position, position); }
  void Drag(Vec2 from, Vec2 to) {
    engine.input.Press(from);
    engine.input.Release(to);
    while (!engine.input.IsIdle()) Step();
  }

  // "context: message" of each fault that was recovered from.
  std::vector<std::string> recovered;
  ErrorReporter reporter{[this](Severity severity, std::string_view context, std::string_view message) {
    const std::string report = fmt::format("{}: {}", context, message);
    if (severity == Severity::UNCAUGHT) ADD_FAILURE() << report;
    if (severity == Severity::RECOVERED) recovered.push_back(report);
  }};
  Engine engine{1};

 private:
  int _templateCount = 0;
};

MATCHER_P2(IsNear, x, y, fmt::format("is near ({}, {})", x, y)) {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

}  // namespace loramel
