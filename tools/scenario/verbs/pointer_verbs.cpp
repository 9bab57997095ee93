/*
 * Turns a scenario's pointer and keyboard words into input for the game. An input verb reads its
 * arguments, acts, and then steps the game once, so the next command meets a game that has moved
 * on. A tap by name and the `pressable` expectation find their point in the same way, so they fail
 * for the same reasons.
 */
#include "scenario/scenario.h"
#include "scenario/screen_reader.h"
#include "scenario/verbs/verbs.h"

namespace loramel {
namespace {

constexpr float DRAG_SECONDS = 0.2f;

// Braces read their values from left to right, so x is taken before y; as arguments of a plain
// call the order would be open.
Vec2 ReadPoint(Command& command) { return Vec2{command.Float(), command.Float()}; }

// A point of the canvas, or the middle of a node.
Vec2 ReadPlace(Command& command) {
  if (command.NextIsNumber()) return ReadPoint(command);
  const std::string name = command.Word();
  const auto nodes = FindActiveNodes(name);
  Require(!nodes.empty(), "no node {} is active", name);
  return nodes.front()->WorldCenter();
}

Vec2 ReadPressPoint(Command& command) {
  const std::string name = command.Word();
  const auto nodes = FindActiveNodes(name);
  Require(!nodes.empty(), "no node {} is active", name);
  // The point is asked for by name, while the reason for a failure is that of the first node
  // found.
  if (const auto point = PressPoint(name)) return *point;
  throw Unmet(WhyUnpressable(*nodes.front()));
}

Key ReadKey(Command& command) {
  const std::map<std::string, Key> keys{{"backspace", Key::BACKSPACE}, {"delete", Key::DELETE}, {"left", Key::LEFT},
                                        {"right", Key::RIGHT},         {"home", Key::HOME},     {"end", Key::END},
                                        {"enter", Key::ENTER},         {"escape", Key::ESCAPE}, {"f12", Key::F12}};
  const auto key = keys.find(command.Word());
  if (key == keys.end()) Fail("there is no such key");
  return key->second;
}

}  // namespace

void AddPointerVerbs(Scenario& scenario) {
  GameDriver& game = scenario.game;
  const auto addInputVerb = [&](std::string name, Scenario::Verb verb) {
    // The verb is copied because the parameter is gone by the time a scenario runs it. A verb that
    // throws skips the step.
    scenario.AddVerb(std::move(name), [&game, verb](Command& command) {
      game.GetApp();
      verb(command);
      game.Step();
    });
  };
  const auto hold = [&game](Command& command) {
    const Vec2 from = ReadPlace(command);
    const Vec2 by = ReadPoint(command);
    // The second pair is an offset, not a place: `hold 100 50 0 -30` ends at (100, 20). The
    // pointer stays down afterwards, which is why `drag` adds a release.
    game.PressAndMove(from, from + by, command.FloatOr(DRAG_SECONDS));
  };

  addInputVerb("tap", [&](Command& command) {
    // A tap at numbers may hit nothing and still pass; only a tap by name must click.
    if (command.NextIsNumber()) {
      game.Tap(ReadPoint(command));
      return;
    }
    // A tap that clicked nothing is one that a player would make again, and so does `await tap`.
    Require(game.Tap(ReadPressPoint(command)),
            "it moved from under the press before the release, so the tap did nothing");
  });
  addInputVerb("hold", hold);
  addInputVerb("release", [&](Command&) { game.Release(); });
  addInputVerb("drag", [&game, hold](Command& command) {
    hold(command);
    game.Release();
  });
  addInputVerb("wheel", [](Command& command) {
    Input::Get().MoveTo(ReadPlace(command));
    Input::Get().Wheel(command.Float());
  });
  addInputVerb("type", [](Command& command) { Input::Get().Type(command.Word()); });
  addInputVerb("key", [](Command& command) { Input::Get().PressKey(ReadKey(command)); });

  scenario.AddExpectation("pressable", [](Command& command) {
    const Vec2 point = ReadPressPoint(command);
    NoteSeen(fmt::format("a press at ({:.0f}, {:.0f}) reaches it", point.x, point.y));
  });
}

}  // namespace loramel
