#include <benchmark/benchmark.h>
#include <malloc.h>

#include <span>

#include "engine/render/image.h"
#include "stage.h"

namespace loramel {
namespace {

// Every feature is open, and what the game pushes at such a player has been answered.
constexpr std::string_view MID_GAME = "pref PLAYER_LEVEL 43\nstart\nplay 2\n";

// Registered first, so that it meets the graphics driver as a player's start does: not yet loaded, its compiler and
// code generator not yet readied by an earlier window in the same process.
void StartUp(benchmark::State& state) {
  for (auto _ : state) {
    // A bare GL window opens and shows one cleared frame. The game's start also builds the renderer and the decoding
    // beside it, then the game, up to its first frame. Setting up the save belongs to neither.
    const double start = NowMs();
    Stage stage;
    state.counters["start_floor_bare_window_ms"] = stage.WindowShownAt() - start;
    const double built = NowMs() - start;
    stage.Play("pref PLAYER_LEVEL 43");
    const double launched = NowMs();
    stage.Play("launch", 1);
    state.counters["start_first_frame_ms"] = built + NowMs() - launched;

    // The bars run by the clock, so only frames that overrun it make the wait longer.
    double overrun = 0;
    for (const double frame : stage.Measure("start").whole) overrun += std::max(frame - 1000 / 60.0, 0.0);
    state.counters["start_first_screen_overrun_ms"] = overrun;
  }
}
BENCHMARK(StartUp)->Iterations(1);

// What the frames are held against: one picture over the whole window.
double OneQuadMs(Stage& stage) {
  Engine engine(0);
  engine.scene.SetViewport({594, 1056});
  Node& picture = engine.scene.Stage().AddChild("picture");
  picture.Stretch();
  picture.Add<Image>("brand/loading_background");
  std::vector<double> times(200);
  for (double& time : times) time = stage.Draw();
  return Percentile(times, 0.5);
}

// The weekly contest as the menu's last page, where the remote value puts it on the bottom bar.
constexpr std::string_view LEADERBOARD_ON_THE_BAR =
    "tune leaderboard_parameter_v2 {\"bottom_button_system_enable\":1}\n";

void Screen(benchmark::State& state, const std::string& name, std::string_view arrive, std::string_view move,
            std::string_view before = {}) {
  for (auto _ : state) {
    Stage stage;
    state.counters[name + "_floor_one_quad_ms"] = OneQuadMs(stage);
    stage.Play(before);
    stage.Play(MID_GAME);
    stage.Play(arrive);
    const Stage::Frames frames = stage.Measure(move);
    state.counters[name + "_own_work_p99_ms"] = Percentile(frames.ownWork, 0.99);
    state.counters[name + "_whole_frame_median_ms"] = Percentile(frames.whole, 0.5);
    state.counters[name + "_most_draw_calls"] = frames.mostDrawCalls;
    stage.Play("wait 10");
    state.counters[name + "_frames_drawn_in_5_still_seconds"] = std::ssize(stage.Measure("wait 5").whole);
  }
}
// The video offer that a level may open with fills its ring for as long as it lasts, so the still level is one without
// it.
constexpr std::string_view NO_VIDEO_OFFER = "tune ingame_rewarded_parameters_v2 {\"level_start_chance\":0}\n";

BENCHMARK_CAPTURE(Screen, level, "level", "tap playButton\nsettle", "repeat 4 swipe next; wait 1.5", NO_VIDEO_OFFER)
    ->Iterations(1);
BENCHMARK_CAPTURE(Screen, home, "home", "", "repeat 5 hold 0 0 -150 0 0.5; release; wait 1")->Iterations(1);
// Scrolls the rows up and down again.
BENCHMARK_CAPTURE(Screen, leaderboard, "leaderboard", "tap leaderboardButton\nwait 2",
                  "repeat 3 hold 0 -300 0 600 0.4; release; wait 0.8; hold 0 300 0 -600 0.4; release; wait 0.8",
                  LEADERBOARD_ON_THE_BAR)
    ->Iterations(1);

struct Opening {
  const char* name;
  std::string_view leadIn;
  std::string_view lines;
};

// The longest frame while each of these screens opens, after the lines that lead there. Most open for the first time.
void MeasureOpenings(benchmark::State& state, std::string_view setUp, std::span<const Opening> openings) {
  for (auto _ : state) {
    Stage stage;
    stage.Play(setUp);
    stage.Play(MID_GAME);
    for (const auto& [name, leadIn, lines] : openings) {
      stage.Play(leadIn);
      const Stage::Frames frames = stage.Measure(lines);
      state.counters[fmt::format("opening_{}_longest_frame_ms", name)] = Percentile(frames.whole, 1);
      state.counters[fmt::format("opening_{}_longest_own_work_ms", name)] = Percentile(frames.ownWork, 1);
    }
  }
}

void Openings(benchmark::State& state) {
  constexpr Opening OPENINGS[] = {
      {"contest_panel", "", "tap weeklyContestButton\nwait 1"},
      {"level", "await tap WeeklyContestPanel/closeButton\nwait 2", "tap playButton\nwait 1"},
      {"shop", "", "settle\ntap shopButton\nwait 1"},
      // A save with many flowers, whose pictures the collection holds only while the player is on it. Its reward track
      // has nothing to give, so that no claim covers the page.
      {"collection", "quit\npref PLAYER_LEVEL 200\npref COLLECTION_LAST_CLAIMED_PROGESS 100\nstart\nplay 1\nsettle",
       "tap collectionButton\nwait 1"},
  };
  MeasureOpenings(state, "", OPENINGS);
}
BENCHMARK(Openings)->Iterations(1);

// The events whose popups carry the largest pictures, which the pushes at the start may already have shown once.
constexpr std::string_view EVENTS_RUNNING =
    "tune spinwheel_parameter {\"isActive\":1}\n"
    "tune daily_task_parameter_v3 {\"isActive\":1}\n";

void EventOpenings(benchmark::State& state) {
  constexpr Opening OPENINGS[] = {
      {"spin_wheel", "settle", "tap spinWheelButton\nwait 1"},
      {"daily_tasks", "await tap SpinWheelPopup/closeButton\nsettle", "tap dailyTaskButton\nwait 1"},
  };
  MeasureOpenings(state, EVENTS_RUNNING, OPENINGS);
}
BENCHMARK(EventOpenings)->Iterations(1);

// Home as the window jumps from shape to shape, as maximising and restoring it does: the first jump of the run, which
// meets a composition of the scenery not yet shown, and then the others, each to a shape of its own.
void Resizes(benchmark::State& state) {
  for (auto _ : state) {
    Stage stage;
    stage.Play(MID_GAME);
    stage.Play("settle\nwindow 700 1000\nwait 1");
    const auto longest = [&](std::string_view lines) { return Percentile(stage.Measure(lines).ownWork, 1); };
    state.counters["resize_first_longest_own_work_ms"] = longest("window 1920 1080\nwait 0.5");
    state.counters["resize_longest_own_work_ms"] = longest(
        "window 700 1000\nwait 0.5\nwindow 2240 400\nwait 0.5\nwindow 1000 1000\nwait 0.5\nwindow 450 1050\n"
        "wait 0.5\nwindow 1225 1000\nwait 0.5\nwindow 2800 400\nwait 0.5");
  }
}
BENCHMARK(Resizes)->Iterations(1);

void Memory(benchmark::State& state) {
  const auto resident = [] {
    malloc_trim(0);
    return ResidentMegabytes();
  };
  for (auto _ : state) {
    Stage stage;
    OneQuadMs(stage);
    state.counters["memory_floor_bare_window_mb"] = resident();
    stage.Play("start\nplay 30", 60);
    state.counters["memory_after_30_levels_mb"] = resident();
    stage.Play("play 270", 60);
    state.counters["memory_after_300_levels_mb"] = resident();
  }
}
BENCHMARK(Memory)->Iterations(1);

}  // namespace
}  // namespace loramel
