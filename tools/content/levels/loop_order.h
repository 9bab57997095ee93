#pragma once

#include <map>

namespace loramel {

// The levels that a player who has passed the last one meets close to the given one: the loop that follows the
// journey's end, and comes round again and again, puts levels side by side that lie far apart in the file. Each
// neighbour comes with how many levels apart the two are played, at the closest, and never more than `within`.
std::map<int, int> LoopNeighboursOf(int level, int within);

}  // namespace loramel
