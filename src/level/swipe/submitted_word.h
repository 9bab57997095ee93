#pragma once

#include <string>

#include "engine/base/unicode.h"
#include "level/board/letter.h"

namespace loramel {

// The letters of a finished swipe, from the first touched to the last. The receiver may reorder them.
struct SubmittedWord {
  Letters letters;

  // As the letters stand now.
  std::string GetWord() const {
    std::u32string word;
    for (const Handle<Letter>& letter : letters) word += letter->letter;
    return EncodeUtf8(word);
  }
};

}  // namespace loramel
