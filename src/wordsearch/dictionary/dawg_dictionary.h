#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// The words of one language, as a directed acyclic word graph in a few flat arrays.
//
// A "DAWG2" file, all little-endian: the magic; the numbers of states and of arcs and the alphabet's length in bytes (4
// bytes each); the alphabet in UTF-8; for each state its first arc (4), its number of arcs (2), whether a word may end
// there (1) and a spare byte; for each arc its letter's place in the alphabet (1) and its target state (4). State 0 is
// the root, and a state's arcs are sorted by letter.
class DawgDictionary {
 public:
  static constexpr std::string_view MAGIC{"DAWG2\0", 6};
  static constexpr int MIN_WORD_LENGTH = 3;
  static constexpr int MAX_WORD_LENGTH = 9;
  static constexpr size_t MAX_ALPHABET_SIZE = 256;

  // It holds no words.
  DawgDictionary() = default;
  // Both throw on a file that is cut short or points outside itself.
  static DawgDictionary ReadFromBytes(std::string_view data);
  static DawgDictionary LoadFromResources(std::string_view resource);

  // Minds the letter case, and allocates nothing.
  bool Contains(std::string_view word) const;

  size_t StateCount() const { return _states.size(); }
  const std::string& AlphabetString() const { return _alphabet; }

 private:
  static constexpr int16_t NO_LETTER = -1;

  struct State {
    uint32_t firstArc;
    uint16_t arcCount;
    bool isFinal;
  };

  void SetAlphabet(std::string_view alphabet);
  // Null when no word goes on with that character.
  const State* Follow(const State& state, char32_t character) const;

  std::string _alphabet;
  // Each character's place in the alphabet, by code point up to the highest that it holds.
  std::vector<int16_t> _alphabetIndex;
  std::vector<State> _states;
  std::vector<uint8_t> _arcLabels;
  std::vector<uint32_t> _arcTargets;
};

}  // namespace loramel
