/*
 * Pins the exact output of the seeded generator and of the list shuffles built on it, so that a
 * change to either shows up as a different number. Lists hold their own positions, so a result
 * reads as where each element came from.
 */
#include "core/random/shuffles.h"

#include <gmock/gmock.h>

#include <limits>
#include <numeric>
#include <set>

#include "core/random/random_picks.h"

namespace loramel {
namespace {

using testing::ElementsAre;

std::vector<int> Draws(
    int seed, int count, int (*draw)(SeededRandom&) = [](SeededRandom& r) { return r.Next(); }) {
  SeededRandom random(seed);
  std::vector<int> draws(count);
  for (int& value : draws) value = draw(random);
  return draws;
}

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

TEST(SeededRandom, GivesTheSequencesThatStoredSeedsRestOn) {
  EXPECT_THAT(Draws(0, 3), ElementsAre(1559595546, 1755192844, 1649316166));
  EXPECT_THAT(Draws(1, 3), ElementsAre(534011718, 237820880, 1002897798));
  // The sign of a seed is ignored, and the smallest int, whose negation overflows, counts as the
  // largest.
  EXPECT_EQ(Draws(-1, 3), Draws(1, 3));
  EXPECT_EQ(Draws(std::numeric_limits<int>::min(), 99), Draws(std::numeric_limits<int>::max(), 99));
  EXPECT_THAT(Draws(0, 10, [](SeededRandom& r) { return r.Next(10); }), ElementsAre(7, 8, 7, 5, 2, 5, 9, 4, 9, 2));
}

TEST(SeededRandom, AnEmptyRangeUsesUpADrawAndABackwardOneThrows) {
  SeededRandom random(0);
  // An empty range answers its lower bound but consumes seed 0's first draw, so the next call
  // gives the second.
  EXPECT_EQ(random.Next(4, 4), 4);
  EXPECT_EQ(random.Next(), 1755192844);
  EXPECT_THROW(random.Next(-1), Error);
  EXPECT_THROW(random.Next(2, 1), Error);
}

TEST(Shuffles, ChunksMoveWholeAndThePrefixAndTailStay) {
  EXPECT_THAT(ShuffleChunksWithPrefixLocked(Numbers(3), 1, 0, 0), ElementsAre(0, 1, 2));
  EXPECT_THAT(ShuffleChunksWithPrefixLocked(Numbers(4), 1, 0, 0), ElementsAre(0, 1, 3, 2));
  EXPECT_THAT(ShuffleChunksWithPrefixLocked(Numbers(14), 2, 1, 0),
              ElementsAre(0, 5, 6, 1, 2, 3, 4, 7, 8, 11, 12, 9, 10, 13));
  // Here the 1 skips a whole chunk of two elements, whereas the prefix above counts single
  // elements. That leaves four chunks and the tail 10.
  EXPECT_THAT(ShuffleChunksAfterSkip(Numbers(11), 2, 1, 0), ElementsAre(0, 1, 2, 3, 4, 5, 8, 9, 6, 7, 10));
  EXPECT_EQ(ShuffleChunksWithPrefixLocked(Numbers(24), 5, 19, 0), Numbers(24));
  EXPECT_EQ(ShuffleChunksWithPrefixLocked(Numbers(24), 0, 2, 0), Numbers(24));
  EXPECT_EQ(ShuffleChunksWithPrefixLocked(Numbers(4), 1, 19, 0), Numbers(4));
}

TEST(Shuffles, SeededPicksDrawFromTheFront) {
  EXPECT_THAT(ShuffleAndCreateNew(Numbers(5), 0), ElementsAre(3, 4, 1, 2, 0));
  EXPECT_THAT(GetRandomElementsSeeded(Numbers(5), 2, 0), ElementsAre(3, 4));
  // Asking for as many elements as there are returns them in their own order, unshuffled.
  EXPECT_EQ(GetRandomElementsSeeded(Numbers(5), 5, 0), Numbers(5));
  EXPECT_THAT(ShuffleAndCreateNew(Numbers(0), 0), ElementsAre());
}

TEST(RandomPicks, IncrementsReachBothTruncatedBounds) {
  Random random(1);
  std::set<int> seen;
  // Both bounds round down to multiples of 5, 12 to 10 and 24 to 20, so a result may lie below the
  // lower bound.
  for (int i = 0; i < 100; ++i) seen.insert(GetRandomWithCustomIncrements(12, 24, 5));
  EXPECT_THAT(seen, ElementsAre(10, 15, 20));
  EXPECT_EQ(GetRandomWithCustomIncrements(12, 24, 0), 0);
}

}  // namespace
}  // namespace loramel
