#pragma once

#include <string>
#include <vector>

namespace loramel {

// Longest word first, in exactly the order that the generator places them.
//
// The sort is not stable, and where it leaves words of equal length decides the board that a stored seed gives. That is
// why it is written out here instead of being left to the standard library.
void OrderByLongest(std::vector<std::string>& words);

}  // namespace loramel
