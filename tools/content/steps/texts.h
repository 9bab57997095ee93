#pragma once

#include <array>
#include <map>

#include "content/pipeline/build.h"

namespace loramel {

constexpr std::array<std::string_view, 6> TEXT_LANGUAGES = {"en", "tr", "es", "ru", "pt", "pt-BR"};

// One key of the string table, as its source file defines it.
struct TextDefinition {
  struct Translation {
    // Empty for a text about a count, which gives its forms instead.
    std::string text;
    Location location;
    // By the name of the plural form ("few"), in the order written.
    std::vector<std::pair<std::string, std::string>> forms;

    // The text, or each form of a count.
    std::vector<std::string_view> Texts() const;
  };

  std::string key;
  Location location;
  // By language code.
  std::map<std::string, Translation, std::less<>> translations;

  // A text about a count gives a form for each way that its languages say a number: {one: …, other: …}.
  bool IsCount() const;
};

// Everything in content/texts/, in order of file and line. Throws when a file is malformed.
std::vector<TextDefinition> ReadTextDefinitions(const Project& project);

// Makes texts/<language code>.json, an object of key to text, where a text about a count keeps each of its forms
// under its own key (`CountFormKey`).
void BuildTexts(Build& build);

}  // namespace loramel
