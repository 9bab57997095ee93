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

// Hands over every form of every word of a spelling dictionary. The format is "plain", "aspell" or "hunspell".
void ReadWordList(std::string_view format, const std::filesystem::path& list, const WordVisitor& visit);

}  // namespace loramel
