#pragma once

namespace loramel {

// In the experiment that pays coins for every level, grants them for the level that has just been counted and leaves
// the amount for the menu to show. A continuous level pays nothing; the level after the run pays for all of it.
void HandleLevelEndProgressAB();

}  // namespace loramel
