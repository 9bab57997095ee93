#include "wordsearch/dictionary/dawg_writer.h"

#include <algorithm>
#include <set>
#include <span>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/unicode.h"
#include "wordsearch/dictionary/dawg_dictionary.h"

namespace loramel {
namespace {

void Append(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// Builds the graph from its leaves up, and lets states that accept the same endings be one state.
class DawgWriter {
 public:
  explicit DawgWriter(std::u32string alphabet) : _alphabet(std::move(alphabet)) {}

  std::string Write(std::span<const std::u32string> sortedWords) {
    const std::string root = Store(Describe(sortedWords, 0));
    const std::string alphabet = EncodeUtf8(_alphabet);
    std::string file(DawgDictionary::MAGIC);
    Append(file, _known.size() + 1, 4);
    Append(file, _arcCount, 4);
    Append(file, alphabet.size(), 4);
    return file + alphabet + root + _states + _arcs;
  }

 private:
  // A state is its final flag followed by its arc records.
  static constexpr size_t ARC_BYTES = 5;

  // The state that is reached by the first `depth` letters, which all of the words share.
  std::string Describe(std::span<const std::u32string> words, size_t depth) {
    const bool isFinal = !words.empty() && words.front().size() == depth;
    std::string state(1, isFinal);
    for (auto first = words.begin() + isFinal; first != words.end();) {
      const char32_t letter = (*first)[depth];
      const auto end =
          std::partition_point(first, words.end(), [&](const auto& word) { return word[depth] == letter; });
      Append(state, _alphabet.find(letter), 1);
      Append(state, NumberOf(Describe({first, end}, depth + 1)), 4);
      first = end;
    }
    return state;
  }

  size_t NumberOf(const std::string& state) {
    // Number 0 is kept for the root, which is finished last.
    const auto [known, isNew] = _known.try_emplace(state, _known.size() + 1);
    if (isNew) _states += Store(state);
    return known->second;
  }

  // Keeps the state's arcs and returns its record.
  std::string Store(const std::string& state) {
    std::string record;
    Append(record, _arcCount, 4);
    Append(record, state.size() / ARC_BYTES, 2);
    Append(record, state.front(), 2);
    _arcs.append(state, 1);
    _arcCount += state.size() / ARC_BYTES;
    return record;
  }

  std::u32string _alphabet;
  std::unordered_map<std::string, size_t> _known;
  std::string _states;
  std::string _arcs;
  size_t _arcCount = 0;
};

}  // namespace

std::string WriteDawg(std::vector<std::u32string> words) {
  std::ranges::sort(words);
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::set<char32_t> letters;
  for (const std::u32string& word : words) letters.insert(word.begin(), word.end());
  if (letters.size() > DawgDictionary::MAX_ALPHABET_SIZE) Fail("WriteDawg: {} letters are too many.", letters.size());
  return DawgWriter({letters.begin(), letters.end()}).Write(words);
}

}  // namespace loramel
