/*
 * Splits a drawing's value at its spaces and parses each piece, stopping through Fail at a word
 * that is no number or at a wrong count.
 */
#include "content/drawing/words.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace loramel {

std::vector<std::string> SplitAtSpaces(std::string_view text) {
  std::vector<std::string> words = Split(text, " ");
  std::erase(words, "");
  return words;
}

std::vector<float> ReadNumbers(std::string_view text, size_t required, const std::vector<float>& defaults) {
  std::vector<float> numbers;
  for (const std::string& word : SplitAtSpaces(text)) {
    const std::optional<float> number = ParseFloat(word);
    if (!number) Fail("\"{}\" is not a number", word);
    numbers.push_back(*number);
  }
  if (numbers.size() < required || numbers.size() > required + defaults.size()) {
    Fail("\"{}\" should have {} to {} numbers", text, required, required + defaults.size());
  }
  // Numbers given past `required` use up the front of `defaults`, so only its tail is added: with
  // 2 required, defaults {0, 1} and three numbers given, just the 1 follows.
  numbers.insert(numbers.end(), defaults.begin() + static_cast<ptrdiff_t>(numbers.size() - required), defaults.end());
  return numbers;
}

}  // namespace loramel
