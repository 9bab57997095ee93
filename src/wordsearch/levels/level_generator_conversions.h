#pragma once

#include <memory>

#include "wordsearch/generator/created_level.h"
#include "wordsearch/levels/level.h"

// From the generator's records to those of a running level.
namespace loramel {

std::shared_ptr<Word> ConvertToWordClass(const PlacedWord& placedWord);

// The board, the seed and the words in placement order. Number, theme and type are left for the caller.
Level ConvertToLevelClass(const CreatedLevel& createdLevel);

}  // namespace loramel
