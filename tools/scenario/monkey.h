#pragma once

#include <cstdint>

namespace loramel {

class GameDriver;

// Does random things to a running game: taps, drags, swipes, typing, waits, focus changes, resizes, clock jumps and
// restarts. The same seed does the same things. Afterwards the game must still be playable, which it checks.
void RunMonkey(GameDriver& game, uint32_t seed, int steps);

}  // namespace loramel
