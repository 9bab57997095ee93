#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// The words of one language, as a directed acyclic word graph that is searched right where its file lies.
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
  static DawgDictionary ReadFromBytes(std::string data);
  static DawgDictionary LoadFromResources(std::string_view resource);

  // Minds the letter case, and allocates nothing.
  bool Contains(std::string_view word) const;

  size_t StateCount() const { return _stateCount; }
  const std::string& AlphabetString() const { return _alphabet; }

 private:
  static constexpr int16_t NO_LETTER = -1;

  // `storage` keeps `data` alive.
  DawgDictionary(std::shared_ptr<const void> storage, std::string_view data);

  void SetAlphabet(std::string_view alphabet);
  // From one state's record to the next. Null when no word goes on with that character.
  const char* Follow(const char* state, char32_t character) const;

  std::shared_ptr<const void> _storage;
  std::string _alphabet;
  // Each character's place in the alphabet, by code point up to the highest that it holds.
  std::vector<int16_t> _alphabetIndex;
  const char* _states = nullptr;
  const char* _arcs = nullptr;
  uint32_t _stateCount = 0;
};

}  // namespace loramel
