#pragma once

#include <string>
#include <string_view>

#include "wordsearch/dictionary/dawg_dictionary.h"
#include "wordsearch/dictionary/rude_words.h"

namespace loramel {

// Tells whether a swiped word that is not in the level is a real word of the game's language: an extra word. It also
// knows the language's rude words, which the jar never pays and no board may spell.
class DictionaryService {
 public:
  // "Dictionaries/pt-brwords"
  static std::string ResourceName(std::string_view languageCode);

  // A dictionary that cannot be read is reported and the game goes on without one, so no word is an extra word. The
  // same for the rude words, and then no board is refused.
  void LoadDictionary(std::string_view languageCode);

  bool HasWord(std::string_view word) const { return _dict.Contains(word); }
  const RudeWords& Rude() const { return _rude; }

 private:
  DawgDictionary _dict;
  RudeWords _rude;
};

}  // namespace loramel
