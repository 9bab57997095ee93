#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// A word and the plural that its language's regular rules make of it, told apart from each other no better than a
// reader would at a glance: the later levels take neither a word that an earlier level had in the other number, as
// BOLINHOS after BOLINHO, nor its singular.
//
// The rules are the ordinary endings (English -S, -ES, -IES; Spanish -ES, -CES; Portuguese -NS, -ÕES, -IS; Turkish
// -LAR, -LER; Russian -Ы, -И, -А, -Я), with a few irregular English plurals. Accents that the plural moves (CAMIÓN,
// CAMIONES; CARACOL, CARACÓIS) and Ё count for nothing; the tildes of Ñ, Ã and Õ do.
class NumberForms {
 public:
  explicit NumberForms(std::string_view languageCode) : _languageCode(languageCode) {}

  // The word as the two numbers are compared: capitals, with the marks above left off.
  std::string Key(std::string_view word) const;
  // The plurals that the rules make of a word's key, each a key itself. A plural has none, or none that is a word.
  std::vector<std::string> PluralsOf(std::string_view key) const;

 private:
  std::string _languageCode;
};

}  // namespace loramel
