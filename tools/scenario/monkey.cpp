/*
 * Plays at random from a seed: each step draws a habit by weight, notes its name and acts it out
 * on the game. All chance comes from one generator, so the number and order of draws must stay the
 * same for a seed to repeat its run. RunMonkey plays a level normally at the end, and a failure
 * anywhere is reported with the step and the last deeds.
 */
#include "scenario/monkey.h"

#include <deque>
#include <random>

#include "scenario/board_player.h"
#include "scenario/player.h"
#include "scenario/scenario.h"
#include "scenario/screen_reader.h"

namespace loramel {
namespace {

constexpr size_t REMEMBERED_DEEDS = 12;

class Monkey {
 public:
  Monkey(GameDriver& game, uint32_t seed) : _game(game), _chance(seed) {}

  void Step() {
    struct Habit {
      int weight;
      std::string_view name;
      void (Monkey::*act)();
    };
    // The weights add up to 1000, the limit of the ticket drawn below. Whoever changes one must
    // keep that sum, or the walk over the table can run past its end.
    static constexpr Habit HABITS[] = {
        {300, "tap", &Monkey::TapControl},    {60, "tap anywhere", &Monkey::TapAnywhere},
        {280, "swipe", &Monkey::SwipeWord},   {70, "drag", &Monkey::Drag},
        {220, "wait", &Monkey::Wait},         {20, "keyboard and wheel", &Monkey::UseKeyboardAndWheel},
        {15, "look away", &Monkey::LookAway}, {10, "network", &Monkey::ToggleNetwork},
        {10, "resize", &Monkey::Resize},      {10, "jump the clock", &Monkey::JumpClock},
        {5, "restart", &Monkey::Restart},
    };
    // A ticket of 350 loses 300 to "tap" and is left with 50, then loses 60 to "tap anywhere" and
    // falls below zero, so that habit is taken.
    int ticket = Below(1000);
    const Habit* habit = HABITS;
    while ((ticket -= habit->weight) >= 0) ++habit;

    // The deed is noted before it is done, so that the one that fails is the last in the report.
    if (_deeds.size() == REMEMBERED_DEEDS) _deeds.pop_front();
    _deeds.emplace_back(habit->name);
    (this->*habit->act)();
    // A deed may have led the game to ask to quit. It is started again here, so that the next step
    // finds it running.
    if (_game.GetApp().IsQuitRequested()) Restart();
  }

  std::string LastDeeds() const { return fmt::format("{}", fmt::join(_deeds, ", ")); }

 private:
  int Below(size_t limit) { return static_cast<int>(_chance() % limit); }
  float UpTo(float limit) { return limit * static_cast<float>(Below(1001)) / 1000; }
  // Braces evaluate their parts from left to right, which keeps the two draws in a fixed order.
  Vec2 Anywhere() { return (Vec2{UpTo(1), UpTo(1)} - 0.5f) * Scene::Get().CanvasSize(); }

  void TapControl() {
    const std::vector<Node*> nodes = PressableNodes();
    if (nodes.empty()) return Wait();
    const Node& node = *nodes[Below(nodes.size())];
    _deeds.back() += " " + node.Name();
    // PressableNodes lists only nodes that have a press point, so there is a value. It is taken
    // once, because the first tap may remove the node before the second.
    const Vec2 point = PressPoint(node).value();
    for (int taps = Below(5) == 0 ? 2 : 1; taps > 0; --taps) _game.Tap(point);
  }

  void TapAnywhere() { _game.Tap(Anywhere()); }

  void SwipeWord() {
    // Left to chance, the monkey would seldom find its way into a level.
    if (const auto play = PressPoint("playButton")) {
      _game.Tap(*play);
      return;
    }
    try {
      // Of ten draws, one goes to an extra word, one to a key word and eight to the next word. If
      // the board does not allow it now, the monkey waits instead.
      const int kind = Below(10);
      kind == 0 ? SwipeExtraWord(_game) : kind == 1 ? SwipeKeyWord(_game) : SwipeNextWord(_game, kind == 2);
    } catch (const Unmet&) {
      Wait();
    }
  }

  void Drag() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    _game.Drag(from, to, UpTo(0.4f));
  }

  // One wait in eight may last up to 6 seconds, the others up to 0.8.
  void Wait() { _game.Wait(UpTo(Below(8) == 0 ? 6 : 0.8f)); }

  void UseKeyboardAndWheel() {
    constexpr std::string_view TEXTS[] = {"a", "Жук", "<color=red>", "  ", "🌼", "%@{0}"};
    Input::Get().Type(std::string(TEXTS[Below(std::size(TEXTS))]));
    Input::Get().PressKey(static_cast<Key>(Below(static_cast<int>(Key::TAB))));
    Input::Get().Wheel(UpTo(10) - 5);
    _game.Step();
  }

  void LookAway() {
    App& app = _game.GetApp();
    app.SetFocused(false);
    app.SetPaused(true);
    // The clock jumps by up to 50 minutes while the game is paused and no frame runs, so the game
    // meets the lost time when it comes back.
    _game.clock.Advance(std::chrono::seconds(Below(3000)));
    app.SetPaused(false);
    app.SetFocused(true);
  }

  void ToggleNetwork() {
    _game.world.online = Below(4) != 0;
    _game.ApplyWorld();
  }

  void Resize() {
    _game.world.windowSize = Vec2Int{300 + Below(1200), 500 + Below(800)};
    _game.ApplyWorld();
  }

  // Mostly forwards, by up to three days.
  void JumpClock() { _game.clock.Advance(std::chrono::minutes(Below(80 * 60) - 8 * 60)); }

  void Restart() {
    // A game that has asked to quit is ended by Quit, whatever the draw says. Otherwise half of
    // the restarts kill it without that call.
    Below(2) == 0 || _game.GetApp().IsQuitRequested() ? _game.Quit() : _game.Kill();
    _game.Start();
  }

  GameDriver& _game;
  std::mt19937 _chance;
  std::deque<std::string> _deeds;
};

}  // namespace

void RunMonkey(GameDriver& game, uint32_t seed, int steps) {
  game.GetApp();
  Monkey monkey(game, seed);
  // The count lives outside the try block so that the report can name it. A failure in the closing
  // level shows the full number of steps.
  int step = 0;
  try {
    for (; step < steps; ++step) monkey.Step();
    Player(game).PlayLevels(1);
  } catch (const std::exception& error) {
    Fail("at step {}, after {}: {}", step, monkey.LastDeeds(), error.what());
  }
}

}  // namespace loramel
