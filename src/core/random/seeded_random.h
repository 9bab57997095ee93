#pragma once

#include <array>
#include <cstdint>

namespace loramel {

// Chance that repeats: one seed gives the same draws on every device and in every version of the game.
//
// This is Knuth's subtractive generator. Boards, the level order and the bots are rebuilt from stored seeds, so no
// detail of it may ever change. For chance that need not repeat, use `Random`.
class SeededRandom {
 public:
  // A seed and its negative give the same draws.
  explicit SeededRandom(int32_t seed);

  // In [0, 2147483647).
  int Next();
  // In [0, max). An empty range gives 0 and still uses up a draw; a negative one throws.
  int Next(int max) { return Next(0, max); }
  // In [min, max).
  int Next(int min, int max);
  // In [0, 1).
  double NextDouble();

 private:
  static constexpr int TABLE_SIZE = 55;

  // Indexed from 1, as the algorithm is published.
  std::array<int32_t, TABLE_SIZE + 1> _table{};
  int _next = 0;
  int _lagged = 21;
};

}  // namespace loramel
