/*
 * Looks words up directly in the bytes of a graph file, without unpacking them. The constructor
 * cuts the data from front to back into header, alphabet, states and arcs, so the order of its
 * `Take` calls is the file's layout. `_states` and `_arcs` point into bytes that `_storage` owns.
 * `Contains` decodes a word character by character and lets `Follow` move from state to state
 * until the word ends or no arc fits.
 */
#include "wordsearch/dictionary/dawg_dictionary.h"

#include <unicode/utf8.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/mapped_file.h"
#include "engine/base/unicode.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

// These are 64 bits wide so that a 32-bit count times a record size cannot wrap before `Take`
// compares it with what is left.
constexpr uint64_t STATE_BYTES = 8;
constexpr uint64_t ARC_BYTES = 5;

// Cuts bytes off the front of the file.
std::string_view Take(std::string_view& data, uint64_t size) {
  if (size > data.size()) Fail("DawgDictionary: the file is shorter than its counts announce.");
  const std::string_view taken = data.substr(0, size);
  data.remove_prefix(size);
  return taken;
}

// The casts come first because a plain char may be negative, and its sign bits would spill into
// the upper byte. Bytes 0x34 0x12 read as 0x1234.
uint16_t ReadUint16(const char* bytes) { return static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8; }
uint32_t ReadUint32(const char* bytes) { return ReadUint16(bytes) | uint32_t{ReadUint16(bytes + 2)} << 16; }
uint32_t TakeUint32(std::string_view& data) { return ReadUint32(Take(data, 4).data()); }

uint32_t FirstArcOf(const char* state) { return ReadUint32(state); }
uint32_t ArcCountOf(const char* state) { return ReadUint16(state + 4); }
bool IsFinal(const char* state) { return state[6] != 0; }
uint8_t LabelOf(const char* arc) { return arc[0]; }
uint32_t TargetOf(const char* arc) { return ReadUint32(arc + 1); }

void CheckMagic(std::string_view& data) {
  if (!data.starts_with(DawgDictionary::MAGIC)) {
    std::string found(data.substr(0, DawgDictionary::MAGIC.size()));
    // A zero byte would end the message there.
    found.resize(std::min(found.find('\0'), found.size()));
    std::ranges::replace_if(
        found, [](char c) { return static_cast<uint8_t>(c) > 0x7F; }, '?');
    Fail("Geçersiz DAWG dosyası (magic={}). DAWG2 bekleniyordu.", found);
  }
  data.remove_prefix(DawgDictionary::MAGIC.size());
}

}  // namespace

DawgDictionary DawgDictionary::ReadFromBytes(std::string data) {
  // The view must be taken from the string in its final place: a short string keeps its characters
  // inside the object, so a view taken before the move would dangle.
  const auto bytes = std::make_shared<const std::string>(std::move(data));
  return {bytes, *bytes};
}

DawgDictionary DawgDictionary::LoadFromResources(std::string_view resource) {
  const auto file = std::make_shared<const MappedFile>(Resources::Get().PathOf(resource));
  return {file, file->Bytes()};
}

DawgDictionary::DawgDictionary(std::shared_ptr<const void> storage, std::string_view data)
    : _storage(std::move(storage)) {
  CheckMagic(data);
  _stateCount = TakeUint32(data);
  const uint32_t arcCount = TakeUint32(data);
  const uint32_t alphabetSize = TakeUint32(data);
  SetAlphabet(Take(data, alphabetSize));
  _states = Take(data, _stateCount * STATE_BYTES).data();
  _arcs = Take(data, arcCount * ARC_BYTES).data();

  // With all of this checked here, a lookup can trust every index that it reads.
  if (_stateCount == 0) Fail("DawgDictionary: the graph has no root.");
  // The arcs begin where the states end, so `_arcs` also serves as the end of this loop.
  for (const char* state = _states; state != _arcs; state += STATE_BYTES) {
    if (ArcCountOf(state) > 0 && uint64_t{FirstArcOf(state)} + ArcCountOf(state) > arcCount) {
      Fail("DawgDictionary: a state's arcs lie outside the file.");
    }
  }
  for (uint32_t arc = 0; arc < arcCount; ++arc) {
    if (TargetOf(_arcs + arc * ARC_BYTES) >= _stateCount) Fail("DawgDictionary: an arc leads to no state.");
  }
}

void DawgDictionary::SetAlphabet(std::string_view alphabet) {
  const std::u32string letters = DecodeUtf8(alphabet);
  if (letters.size() > MAX_ALPHABET_SIZE) Fail("DawgDictionary: the alphabet has {} letters.", letters.size());
  _alphabet = alphabet;
  // Gaps between the letters hold NO_LETTER. As -1 it equals no arc label, since those are read as
  // 0 to 255, and so `Follow` needs no separate test for it.
  if (!letters.empty()) _alphabetIndex.assign(std::ranges::max(letters) + 1, NO_LETTER);
  for (size_t i = 0; i < letters.size(); ++i) _alphabetIndex[letters[i]] = static_cast<int16_t>(i);
}

inline const char* DawgDictionary::Follow(const char* state, char32_t character) const {
  if (character >= _alphabetIndex.size() || ArcCountOf(state) == 0) return nullptr;
  const int16_t label = _alphabetIndex[character];
  // A bisection whose steps need no branch: which way it goes cannot be predicted.
  const char* arc = _arcs + FirstArcOf(state) * ARC_BYTES;
  // Keeps the last arc whose label is not above the wanted one within the `count` arcs from `arc`.
  // With labels 1, 4, 7 and 4 wanted, the first step moves to 4, the second rejects 7, and the
  // equality test below decides.
  for (uint32_t count = ArcCountOf(state); count > 1; count -= count / 2) {
    const char* middle = arc + count / 2 * ARC_BYTES;
    arc = LabelOf(middle) <= label ? middle : arc;
  }
  return LabelOf(arc) == label ? _states + TargetOf(arc) * STATE_BYTES : nullptr;
}

bool DawgDictionary::Contains(std::string_view word) const {
  if (!_storage) return false;
  const char* state = _states;
  int length = 0;
  for (size_t at = 0; at < word.size();) {
    UChar32 character = 0;
    // Malformed UTF-8 yields a negative value, which becomes a huge char32_t in `Follow` and fails
    // its range check.
    U8_NEXT(word.data(), at, word.size(), character);
    state = Follow(state, character);
    if (!state || ++length > MAX_WORD_LENGTH) return false;
  }
  return length >= MIN_WORD_LENGTH && IsFinal(state);
}

}  // namespace loramel
