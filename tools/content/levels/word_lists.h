#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// The items of a text, which any white space separates.
std::vector<std::string> SplitWords(std::string_view text);

using WordVisitor = std::function<void(const std::string&)>;

// A word and the forms that the list's rules make of it, at a time; a plain list has no such rules, so each entry
// stands alone.
using FamilyVisitor = std::function<void(const std::vector<std::string>&)>;
void ReadWordFamilies(std::string_view format, const std::filesystem::path& list, const FamilyVisitor& visit);

// Hands over every form of every word of a spelling dictionary. The format is "plain", "aspell" or "hunspell".
void ReadWordList(std::string_view format, const std::filesystem::path& list, const WordVisitor& visit);

}  // namespace loramel
