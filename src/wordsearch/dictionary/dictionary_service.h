#pragma once

#include <string>
#include <string_view>

#include "wordsearch/dictionary/dawg_dictionary.h"

namespace loramel {

// Tells whether a swiped word that is not in the level is a real word of the game's language: an extra word.
class DictionaryService {
 public:
  // "Dictionaries/pt-brwords"
  static std::string ResourceName(std::string_view languageCode);

  // A dictionary that cannot be read is reported and the game goes on without one, so no word is an extra word.
  void LoadDictionary(std::string_view languageCode);

  bool HasWord(std::string_view word) const { return _dict.Contains(word); }

 private:
  DawgDictionary _dict;
};

}  // namespace loramel
