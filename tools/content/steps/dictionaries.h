#pragma once

#include "content/pipeline/build.h"

namespace loramel {

// content/dictionaries/<code>.yaml names a word list from a system package and our corrections to it. Its words of 3 to
// 9 letters, without names, abbreviations, pieces of hyphenated verbs and the language's rude words, become the word
// graph "Dictionaries/<code>words". The rude words themselves go to "Dictionaries/<code>Rude", for the game's boards.
void BuildDictionaries(Build& build);

}  // namespace loramel
