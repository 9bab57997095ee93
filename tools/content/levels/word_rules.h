#pragma once

#include <string>
#include <vector>

namespace loramel {

class DawgDictionary;

// What the words of one board must be, whatever its seed. They are checked before any board is made: words that break
// them leave a board that cannot be filled, and its failure would not say which rule was broken.
//
// Each fault is a sentence that names the word and the rule. Without a dictionary, only the words' forms are checked.
std::vector<std::string> WordFaults(const std::vector<std::string>& words, const DawgDictionary* dictionary = nullptr);

}  // namespace loramel
