#pragma once

#include <string_view>

namespace loramel {

// What `loramel-bench --help` prints: what each figure is and what it is held against. The names stand as the
// benchmarks give them; <screen> and <popup> are the screens and openings that they list.
inline constexpr std::string_view FIGURES_HELP =
    R"(loramel-bench: prints the performance figures, one "name: value" a line.
Only the release preset's figures mean anything. The game runs in an offscreen window of 594 x 1056 on the real
content, played by scenario lines and timed frame by frame. "Own work" is stepping the game and painting the scene,
all that comes before the graphics driver; a "whole frame" adds the driver's work until the picture is finished.
A figure with "floor" in its name is what another is held against: the same work with nothing of the game in it.

Start
  start_floor_bare_window_ms          opening a bare OpenGL window and showing one cleared frame: the floor
  start_first_frame_ms                that, the renderer, the decoding thread and the game, up to its first frame
  start_first_screen_overrun_ms       how much the loading screen's frames ran over 1/60 s in all: its bars go by
                                      the clock, so only an overrun makes the wait longer

Screens, for <screen> = level (4 swipes), home (5 drags across the pages), leaderboard (3 scrolls up and down)
  <screen>_floor_one_quad_ms          drawing one picture over the whole window: the floor of a frame
  <screen>_own_work_p99_ms            the 99th percentile of the own work of a frame while it moves
  <screen>_whole_frame_median_ms      the median whole frame meanwhile
  <screen>_most_draw_calls            the most draw calls of one of those frames
  <screen>_frames_drawn_in_5_still_seconds
                                      frames drawn in 5 s when nothing moves: none on the level and the
                                      leaderboard, and on home one a second, as the daily tasks' countdown ticks

Openings, for <popup> = contest_panel, level, shop, collection, spin_wheel, daily_tasks
  opening_<popup>_longest_frame_ms    the longest whole frame while it opens, most of them for the first time
  opening_<popup>_longest_own_work_ms the longest own work of one of those frames

Resizes of home, from 700 x 1000: maximised to 1920 x 1080, then on to five other shapes
  resize_first_longest_own_work_ms    the longest own work of a frame of the first, whose scenery is not yet shown
  resize_longest_own_work_ms          the same for the others

Memory, resident after the allocator has given back what it could
  memory_floor_bare_window_mb         the process with its window and nothing of the game: the floor
  memory_after_30_levels_mb           after 30 levels played as a player would
  memory_after_300_levels_mb          after 300, which should be about as much: nothing grows with play

Words, with eight flower names
  generator_10000_seeds_ms            processor time to make the boards of 10,000 seeds
  board_grading_10000_seeds_ms        one press of Generate in the board browser: making and sorting them
  dictionary_load_ms                  loading the largest language's word graph
  dictionary_million_lookups_per_second
                                      looking up swipes along the rows of 20 boards, and as many real words
  dictionary_allocations_per_lookup   heap allocations of one lookup, which should be none

Any other argument goes to Google Benchmark, such as --benchmark_filter=Screen to run only some.
)";

}  // namespace loramel
