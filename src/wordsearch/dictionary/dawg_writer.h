#pragma once

#include <string>
#include <vector>

namespace loramel {

// The "DAWG2" file of the smallest graph that holds exactly these words. They may come in any order, and repeatedly.
std::string WriteDawg(std::vector<std::u32string> words);

}  // namespace loramel
