/*
 * Lines up the level numbers as they are played past the journey's end, then looks up to `within`
 * places to both sides of each spot where the given level stands. A level that is not in that
 * line-up has no neighbours.
 */
#include "content/levels/loop_order.h"

#include <numeric>

#include "content/levels/level_curve.h"
#include "wordsearch/levels/level_data_parser.h"

namespace loramel {

namespace {

// The levels as played from the journey's last `within` on: the loop, and the start of its next round.
std::vector<int> PlayedPastTheEnd(int within) {
  std::vector<int> journey(LEVEL_COUNT);
  std::iota(journey.begin(), journey.end(), 1);
  const std::vector<int> looped = LevelDataParser::LoopOrder(journey);
  const auto loopStart = looped.begin() + LevelDataParser::NON_LOOP_LEVEL_COUNT;
  const int tail = std::min(within, LEVEL_COUNT);
  std::vector<int> played(journey.end() - tail, journey.end());
  played.insert(played.end(), loopStart, looped.end());
  // Without the next round's start, the loop's last levels would miss the first ones as
  // neighbours.
  played.insert(played.end(), loopStart, loopStart + std::min<std::ptrdiff_t>(within, looped.end() - loopStart));
  return played;
}

}  // namespace

std::map<int, int> LoopNeighboursOf(int level, int within) {
  const std::vector<int> played = PlayedPastTheEnd(within);
  std::map<int, int> neighbours;
  for (int at = 0; at < std::ssize(played); ++at) {
    if (played[at] != level) continue;
    for (int other = std::max(0, at - within); other < std::min<int>(std::ssize(played), at + within + 1); ++other) {
      if (played[other] == level) continue;
      const int apart = std::abs(other - at);
      const auto [found, isNew] = neighbours.try_emplace(played[other], apart);
      // The same two levels can meet more than once: met 4 apart and then 2 apart, they are stored
      // as 2.
      if (!isNew) found->second = std::min(found->second, apart);
    }
  }
  return neighbours;
}

}  // namespace loramel
