#include "wordsearch/dictionary/dawg_dictionary.h"

#include <unicode/utf8.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/unicode.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

constexpr uint64_t STATE_BYTES = 8;
constexpr uint64_t ARC_BYTES = 5;

// Cuts bytes off the front of the file.
std::string_view Take(std::string_view& data, uint64_t size) {
  if (size > data.size()) Fail("DawgDictionary: the file is shorter than its counts announce.");
  const std::string_view taken = data.substr(0, size);
  data.remove_prefix(size);
  return taken;
}

uint16_t ReadUint16(const char* bytes) { return static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8; }
uint32_t ReadUint32(const char* bytes) { return ReadUint16(bytes) | uint32_t{ReadUint16(bytes + 2)} << 16; }
uint32_t TakeUint32(std::string_view& data) { return ReadUint32(Take(data, 4).data()); }

void CheckMagic(std::string_view& data) {
  if (!data.starts_with(DawgDictionary::MAGIC)) {
    std::string found(data.substr(0, DawgDictionary::MAGIC.size()));
    // A zero byte would end the message there.
    found = found.c_str();
    std::ranges::replace_if(
        found, [](char c) { return static_cast<uint8_t>(c) > 0x7F; }, '?');
    Fail("Geçersiz DAWG dosyası (magic={}). DAWG2 bekleniyordu.", found);
  }
  data.remove_prefix(DawgDictionary::MAGIC.size());
}

}  // namespace

DawgDictionary DawgDictionary::ReadFromBytes(std::string_view data) {
  CheckMagic(data);
  const uint32_t stateCount = TakeUint32(data);
  const uint32_t arcCount = TakeUint32(data);
  const uint32_t alphabetSize = TakeUint32(data);
  const std::string_view alphabet = Take(data, alphabetSize);
  const char* states = Take(data, stateCount * STATE_BYTES).data();
  const char* arcs = Take(data, arcCount * ARC_BYTES).data();
  if (stateCount == 0) Fail("DawgDictionary: the graph has no root.");

  DawgDictionary dictionary;
  dictionary.SetAlphabet(alphabet);
  dictionary._states.resize(stateCount);
  for (State& state : dictionary._states) {
    state = {ReadUint32(states), ReadUint16(states + 4), states[6] != 0};
    states += STATE_BYTES;
    if (state.arcCount > 0 && uint64_t{state.firstArc} + state.arcCount > arcCount) {
      Fail("DawgDictionary: a state's arcs lie outside the file.");
    }
  }
  dictionary._arcLabels.resize(arcCount);
  dictionary._arcTargets.resize(arcCount);
  for (uint32_t arc = 0; arc < arcCount; ++arc, arcs += ARC_BYTES) {
    dictionary._arcLabels[arc] = arcs[0];
    dictionary._arcTargets[arc] = ReadUint32(arcs + 1);
    if (dictionary._arcTargets[arc] >= stateCount) Fail("DawgDictionary: an arc leads to no state.");
  }
  return dictionary;
}

DawgDictionary DawgDictionary::LoadFromResources(std::string_view resource) {
  return ReadFromBytes(Resources::Get().Read(resource));
}

void DawgDictionary::SetAlphabet(std::string_view alphabet) {
  const std::u32string letters = DecodeUtf8(alphabet);
  if (letters.size() > MAX_ALPHABET_SIZE) Fail("DawgDictionary: the alphabet has {} letters.", letters.size());
  _alphabet = alphabet;
  if (!letters.empty()) _alphabetIndex.assign(std::ranges::max(letters) + 1, NO_LETTER);
  for (size_t i = 0; i < letters.size(); ++i) _alphabetIndex[letters[i]] = static_cast<int16_t>(i);
}

inline const DawgDictionary::State* DawgDictionary::Follow(const State& state, char32_t character) const {
  if (character >= _alphabetIndex.size() || state.arcCount == 0) return nullptr;
  const int16_t label = _alphabetIndex[character];
  // A bisection whose steps need no branch: which way it goes cannot be predicted.
  uint32_t arc = state.firstArc;
  for (uint32_t count = state.arcCount; count > 1; count -= count / 2) {
    arc += _arcLabels[arc + count / 2] <= label ? count / 2 : 0;
  }
  return _arcLabels[arc] == label ? &_states[_arcTargets[arc]] : nullptr;
}

bool DawgDictionary::Contains(std::string_view word) const {
  if (_states.empty()) return false;
  const State* state = _states.data();
  int length = 0;
  for (size_t at = 0; at < word.size();) {
    UChar32 character = 0;
    U8_NEXT(word.data(), at, word.size(), character);
    state = Follow(*state, character);
    if (!state || ++length > MAX_WORD_LENGTH) return false;
  }
  return length >= MIN_WORD_LENGTH && state->isFinal;
}

}  // namespace loramel
