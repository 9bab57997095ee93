/*
 * Recognises the stump of a hyphenated verb by swapping its ending for a verb's and looking the
 * result up among the entries.
 */
#include "content/levels/verb_pieces.h"

#include "content/levels/word_lists.h"

namespace loramel {

VerbPieces::VerbPieces(const YAML::Node& rules, std::unordered_set<std::string> entries)
    : _entries(std::move(entries)) {
  for (const auto& ending : rules["verb pieces"]) {
    const auto piece = ending.first.as<std::string>();
    // Looping over a scalar yields nothing, so the loop below adds no second copy.
    if (!ending.second.IsSequence()) _endings.emplace(piece, ending.second.as<std::string>());
    for (const YAML::Node& verb : ending.second) _endings.emplace(piece, verb.as<std::string>());
  }
  for (const std::string& word : SplitWords(rules["whole words"].as<std::string>(""))) _wholeWords.insert(word);
}

bool VerbPieces::IsPiece(const std::string& entry) const {
  if (_wholeWords.contains(entry)) return false;
  // With Á standing for AR, ABRAÇÁ becomes ABRAÇAR, and is a piece if that is an entry.
  for (const auto& [piece, verb] : _endings) {
    if (entry.ends_with(piece) && _entries.contains(entry.substr(0, entry.size() - piece.size()) + verb)) return true;
  }
  return false;
}

}  // namespace loramel
