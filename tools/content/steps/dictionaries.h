#pragma once

#include "content/pipeline/build.h"

namespace loramel {

// content/dictionaries/<code>.yaml names a word list from a system package and our corrections to it. Its words of 3 to
// 9 letters, without names and abbreviations, become the word graph "Dictionaries/<code>words".
void BuildDictionaries(Build& build);

}  // namespace loramel
