#pragma once

#include <string>
#include <string_view>

#include "core/localization/devad_language.h"

namespace loramel {

// The letters that the tasks about a letter ask for in one language, and what its readers take for that letter.
struct TaskLetters {
  // The commonest first letters of the language's words, and its commonest letters, so that one index makes a task
  // about equally hard in every language.
  std::u32string_view starts;
  std::u32string_view contains;
  // Letters with a mark that the language reads as the plain letter below them: Portuguese finds an A in MÃE and
  // Russian an Е in ЁЖ, but Spanish keeps Ñ apart from N and Turkish Ç apart from C.
  std::u32string_view marked;
  std::u32string_view plain;
};

const TaskLetters& TaskLettersOf(DevadLanguage language);

// The word with its marked letters read as the language reads them: "MAÇÃ" is "MACA" in Portuguese.
std::u32string PlainLetters(DevadLanguage language, std::string_view word);

}  // namespace loramel
