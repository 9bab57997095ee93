/*
 * Fills a table of 55 entries from the seed, stirs it four times, then draws each number as the
 * difference of two entries and writes it back over the first. Every draw, also one for a range or
 * a fraction, takes one such step, so results depend on the calls before.
 */
#include "core/random/seeded_random.h"

#include <cstdlib>
#include <limits>

#include "engine/base/error.h"

namespace loramel {
namespace {

constexpr int32_t MBIG = std::numeric_limits<int32_t>::max();
constexpr int32_t MSEED = 161803398;
constexpr int WARM_UP_PASSES = 4;

// Seeds above MSEED make the table overflow, and their sequences rest on that wrapping.
int32_t WrappingDifference(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value) { return value < 0 ? value + MBIG : value; }

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
  // The lowest int has no absolute value in range, so it counts as MBIG.
  int32_t previous = MSEED - (seed == std::numeric_limits<int32_t>::min() ? MBIG : std::abs(seed));
  int32_t current = 1;
  _table[TABLE_SIZE] = previous;
  for (int i = 1; i < TABLE_SIZE; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and on reach each place from 1 to 54 once.
    int32_t& entry = _table[21 * i % TABLE_SIZE];
    entry = current;
    current = Lifted(WrappingDifference(previous, current));
    previous = entry;
  }
  for (int pass = 0; pass < WARM_UP_PASSES; ++pass) {
    for (int i = 1; i <= TABLE_SIZE; ++i) {
      // The partner lies 31 places ahead, round the end: 1 takes 32, and 25 takes 1.
      _table[i] = Lifted(WrappingDifference(_table[i], _table[1 + (i + 30) % TABLE_SIZE]));
    }
  }
}

int SeededRandom::Next() {
  if (++_next > TABLE_SIZE) _next = 1;
  if (++_lagged > TABLE_SIZE) _lagged = 1;
  const int32_t difference = WrappingDifference(_table[_next], _table[_lagged]);
  // Lowering MBIG by one keeps NextDouble below 1.
  return _table[_next] = difference == MBIG ? MBIG - 1 : Lifted(difference);
}

int SeededRandom::Next(int min, int max) {
  if (min > max) Fail("SeededRandom: the range from {} to {} runs backwards.", min, max);
  // The width of a full int range, 4294967295, needs 64 bits. From 3 to 7, a draw of 0.5 gives 2 +
  // 3 = 5.
  const auto width = static_cast<double>(int64_t{max} - min);
  return static_cast<int>(static_cast<int64_t>(NextDouble() * width) + min);
}

// Dividing by MBIG would round some draws differently.
double SeededRandom::NextDouble() { return Next() * (1.0 / MBIG); }

}  // namespace loramel
