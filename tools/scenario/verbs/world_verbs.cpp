/*
 * Registers the scenario verbs that set the surroundings of the game and steer its run, and the
 * expectations on music, opened addresses and reported faults. Verbs that describe the world
 * change the driver's world and then have the driver apply it; the others act at once on the
 * clock, the driver or the app. Each handler takes its words from the command from left to right,
 * so the order of the reads is the verb's syntax.
 */
#include "core/clock/date_time.h"
#include "engine/input/input.h"
#include "engine/window/window.h"
#include "scenario/scenario.h"
#include "scenario/verbs/verbs.h"

namespace loramel {
namespace {

void SetClock(GameDriver& game, const std::string& text) {
  const auto time = DateTime::Parse(text, "yyyy-MM-ddTHH:mm:ss");
  if (!time) Fail("expected a time such as 2027-03-01T09:00:00");
  game.clock.Set(WallClock::Instant(std::chrono::milliseconds(time->ToUnixTimeMilliSeconds())));
}

// "90s", "30m", "2h", "1d"
std::chrono::seconds ParseSpan(const std::string& text) {
  const std::map<char, int> secondsPerUnit{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  // The empty text has to be ruled out first, because back() needs a character.
  if (text.empty() || !secondsPerUnit.contains(text.back())) Fail("expected a span such as 90s, 30m, 2h or 1d");
  // The part before the unit is read as a command's own number would be: "2h" gives 3600 * 2 =
  // 7200 seconds.
  return std::chrono::seconds(secondsPerUnit.at(text.back())) * Command(text.substr(0, text.size() - 1)).Int();
}

void SetService(GameDriver& game, Command& command) {
  using enum ServiceLink::State;
  const std::string name = command.Word();
  ServiceLinks().Named(name);
  // The state may be left out, and WORKING is then stored.
  const auto state = command.Accept("failing") ? FAILING : command.Accept("silent") ? SILENT : WORKING;
  // Takes the word when it is written out, so that the number can follow: `service NAME working 2`
  // stores the same as `service NAME 2`.
  command.Accept("working");
  game.world.links[name] = {state, command.FloatOr(0)};
}

}  // namespace

void AddWorldVerbs(Scenario& scenario) {
  GameDriver& game = scenario.game;
  GameDriver::World& world = game.world;
  // The change is copied into the verb, which runs after this function has returned. The driver is
  // held by reference, so the scenario must outlive its verbs.
  const auto addWorldVerb = [&](std::string name, Scenario::Verb change) {
    scenario.AddVerb(std::move(name), [&game, change](Command& command) {
      change(command);
      game.ApplyWorld();
    });
  };

  addWorldVerb("locale", [&](Command& command) { world.locale = command.Word(); });
  addWorldVerb("offline", [&](Command&) { world.online = false; });
  addWorldVerb("online", [&](Command&) { world.online = true; });
  addWorldVerb("debug", [&](Command&) { world.debug = true; });
  addWorldVerb("shortcut", [&](Command& command) { world.shortcut = command.Word(); });
  // As a window manager would, it keeps the window no smaller than the game allows.
  addWorldVerb("window", [&](Command& command) {
    // The braces guarantee that the first number is read first; in a plain function call the order
    // would be open.
    world.windowSize = glm::max(Vec2Int{command.Int(), command.Int()}, Window::MINIMUM_SIZE);
  });
  addWorldVerb("service", [&](Command& command) { SetService(game, command); });
  addWorldVerb("setting", [&](Command& command) {
    // Read in a statement of its own: within one assignment the right side is evaluated first, and
    // the value would be taken for the name.
    const std::string name = command.Word();
    world.settings[name] = command.Word();
  });

  scenario.AddVerb("clock", [&](Command& command) { SetClock(game, command.Word()); });
  scenario.AddVerb("skip", [&](Command& command) { game.clock.Advance(ParseSpan(command.Word())); });
  scenario.AddVerb("wait", [&](Command& command) { game.Wait(command.Float()); });

  scenario.AddVerb("launch", [&](Command&) { game.Launch(); });
  scenario.AddVerb("start", [&](Command&) { game.Start(); });
  scenario.AddVerb("quit", [&](Command&) { game.Quit(); });
  scenario.AddVerb("kill", [&](Command&) { game.Kill(); });
  scenario.AddVerb("blur", [&](Command&) {
    Input::Get().Cancel();
    game.GetApp().SetFocused(false);
  });
  scenario.AddVerb("focus", [&](Command&) { game.GetApp().SetFocused(true); });
  scenario.AddVerb("pause", [&](Command&) { game.GetApp().SetPaused(true); });
  scenario.AddVerb("resume", [&](Command&) { game.GetApp().SetPaused(false); });

  scenario.AddExpectation("music",
                          [&](Command&) { Require(game.GetHost().GetAudio().Loop() != nullptr, "none is playing"); });
  scenario.AddExpectation("url", [&](Command& command) {
    const std::vector<std::string>& opened = game.GetHost().GetDevice().openedUrls;
    const std::string last = opened.empty() ? "nothing" : opened.back();
    Require(last.find(command.Word()) != std::string::npos, "the game has opened {}", last);
  });
  scenario.AddExpectation("report", [&](Command& command) {
    // Taken once, before the search, since every further read would ask the command for another
    // word.
    const std::string part = command.Word();
    const auto mentions = [&](const std::string& report) { return report.find(part) != std::string::npos; };
    Require(std::ranges::any_of(game.recovered, mentions), "no such fault was reported");
  });
}

}  // namespace loramel
