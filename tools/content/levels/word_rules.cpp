/*
 * Checks a board's words for length, presence in the dictionary and overlap, and collects a
 * sentence for each fault instead of stopping at the first.
 */
#include "content/levels/word_rules.h"

#include <fmt/format.h>

#include "content/levels/level_rules.h"
#include "engine/base/unicode.h"
#include "wordsearch/dictionary/dawg_dictionary.h"

namespace loramel {

namespace {

constexpr int MIN_LETTERS = DawgDictionary::MIN_WORD_LENGTH;
constexpr int MAX_LETTERS = DawgDictionary::MAX_WORD_LENGTH;

// Expects a pair that overlaps, so a shorter word that is not found as it stands must lie there
// backwards: MAGNET holds TEN backwards.
std::string HoldingFault(const std::string& a, const std::string& b) {
  const auto& [shorter, longer] = CharacterCount(a) < CharacterCount(b) ? std::tie(a, b) : std::tie(b, a);
  const bool forwards = longer.find(shorter) != std::string::npos;
  return fmt::format("{} holds {}{}, and no word may hold another, forwards or backwards.", longer, shorter,
                     forwards ? "" : " backwards");
}

}  // namespace

std::vector<std::string> WordFaults(const std::vector<std::string>& words, const DawgDictionary* dictionary) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const int letters = CharacterCount(word);
    // A word of the wrong length is not looked up as well.
    if (letters < MIN_LETTERS || letters > MAX_LETTERS) {
      faults.push_back(
          fmt::format("{} has {} letters, and a word has {} to {}.", word, letters, MIN_LETTERS, MAX_LETTERS));
    } else if (dictionary && !dictionary->Contains(word)) {
      faults.push_back(fmt::format("{} is not in the dictionary.", word));
    }
    // Looking back only at earlier words meets each pair once. The break keeps a third copy from
    // being reported twice, and equal words from counting as holding each other.
    for (size_t j = 0; j < i; ++j) {
      if (words[j] == word) {
        faults.push_back(fmt::format("{} is there twice, and a board has each word once.", word));
        break;
      }
      if (Overlap(words[j], word)) faults.push_back(HoldingFault(words[j], word));
    }
  }
  return faults;
}

}  // namespace loramel
