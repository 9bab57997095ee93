#pragma once

#include <array>
#include <map>

#include "content/pipeline/build.h"

namespace loramel {

constexpr std::array<std::string_view, 6> TEXT_LANGUAGES = {"en", "tr", "es", "ru", "pt", "pt-BR"};

// One key of the string table, as its source file defines it.
struct TextDefinition {
  struct Translation {
    std::string text;
    Location location;
  };

  std::string key;
  Location location;
  // By language code.
  std::map<std::string, Translation, std::less<>> translations;
};

// Everything in content/texts/, in order of file and line. Throws when a file is malformed.
std::vector<TextDefinition> ReadTextDefinitions(const Project& project);

// Makes texts/<language code>.json, an object of key to text.
void BuildTexts(Build& build);

}  // namespace loramel
