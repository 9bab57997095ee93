/*
 * Compares words across singular and plural in two steps: `Key` brings a word to plain capitals,
 * and `PluralsOf` joins endings to such a key. The endings are tried by spelling alone, with no
 * dictionary, so the result holds candidates that are no words beside the real plural. A caller
 * should pass `PluralsOf` a key, since the endings and the irregular words are matched in
 * capitals.
 */
#include "content/levels/number_forms.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "engine/base/unicode.h"

namespace loramel {

namespace {

// Marks that the plural adds or takes away, or that a reader does not see as another letter.
const std::map<std::string_view, std::map<char32_t, char32_t>> PLAIN_LETTERS = {
    {"es", {{U'Á', U'A'}, {U'É', U'E'}, {U'Í', U'I'}, {U'Ó', U'O'}, {U'Ú', U'U'}, {U'Ü', U'U'}}},
    {"pt",
     {{U'Á', U'A'},
      {U'À', U'A'},
      {U'Â', U'A'},
      {U'É', U'E'},
      {U'Ê', U'E'},
      {U'Í', U'I'},
      {U'Ó', U'O'},
      {U'Ô', U'O'},
      {U'Ú', U'U'}}},
    {"ru", {{U'Ё', U'Е'}}},
};

// The plurals of English that no ending makes, as a board shows them.
const std::map<std::string_view, std::string_view> ENGLISH_IRREGULAR = {
    {"CACTUS", "CACTI"}, {"CHILD", "CHILDREN"}, {"FOOT", "FEET"},   {"FUNGUS", "FUNGI"},
    {"GOOSE", "GEESE"},  {"LOUSE", "LICE"},     {"MAN", "MEN"},     {"MOUSE", "MICE"},
    {"OX", "OXEN"},      {"PERSON", "PEOPLE"},  {"TOOTH", "TEETH"}, {"WOMAN", "WOMEN"},
};

// Both kinds of Portuguese share marks and endings; the casing in `Key` still goes by the full
// code.
std::string_view RulesOf(std::string_view languageCode) { return languageCode == "pt-BR" ? "pt" : languageCode; }

// What is left when the word ends in one of the endings, or nothing.
std::optional<std::string> Without(std::string_view word, std::string_view ending) {
  // A word that is nothing but the ending is turned down, so a stem is never empty.
  if (!word.ends_with(ending) || word.size() == ending.size()) return std::nullopt;
  return std::string(word.substr(0, word.size() - ending.size()));
}

// BOX gives BOXS and BOXES, and LEAF gives LEAFS, LEAFES and LEAVES: nothing here chooses between
// them.
void AddEnglish(std::string_view word, std::vector<std::string>& plurals) {
  plurals.push_back(fmt::format("{}S", word));
  plurals.push_back(fmt::format("{}ES", word));
  if (const auto stem = Without(word, "Y")) plurals.push_back(*stem + "IES");
  if (const auto stem = Without(word, "F")) plurals.push_back(*stem + "VES");
  if (const auto stem = Without(word, "FE")) plurals.push_back(*stem + "VES");
  // Looked up as a whole word, which is why WOMAN has an entry beside MAN. The regular candidates
  // stay in the list.
  if (const auto found = ENGLISH_IRREGULAR.find(word); found != ENGLISH_IRREGULAR.end())
    plurals.emplace_back(found->second);
}

void AddSpanish(std::string_view word, std::vector<std::string>& plurals) {
  plurals.push_back(fmt::format("{}S", word));
  plurals.push_back(fmt::format("{}ES", word));
  // LUZ gives LUCES, beside LUZS and LUZES.
  if (const auto stem = Without(word, "Z")) plurals.push_back(*stem + "CES");
}

void AddPortuguese(std::string_view word, std::vector<std::string>& plurals) {
  plurals.push_back(fmt::format("{}S", word));
  plurals.push_back(fmt::format("{}ES", word));
  if (const auto stem = Without(word, "M")) plurals.push_back(*stem + "NS");
  // The tilde survives `Key`, so this ending still matches. Which plural a word takes cannot be
  // told from its spelling: LEÃO has LEÕES, PÃO has PÃES, and MÃO has MÃOS from the -S above.
  if (const auto stem = Without(word, "ÃO")) {
    plurals.push_back(*stem + "ÕES");
    plurals.push_back(*stem + "ÃES");
  }
  // ANIMAL, ANIMAIS; PASTEL, PASTÉIS; FUNIL, FUNIS; FÓSSIL, FÓSSEIS.
  if (const auto stem = Without(word, "L")) plurals.push_back(*stem + "IS");
  if (const auto stem = Without(word, "IL")) plurals.push_back(*stem + "EIS");
}

// The word's vowels decide between the two endings; adding both saves looking at them. KITAP gives
// KITAPLAR and the unused KITAPLER.
void AddTurkish(std::string_view word, std::vector<std::string>& plurals) {
  plurals.push_back(fmt::format("{}LAR", word));
  plurals.push_back(fmt::format("{}LER", word));
}

// Nominative plurals: КОТ, КОТЫ; РЫБА, РЫБЫ; КОНЬ, КОНИ; ОКНО, ОКНА; МОРЕ, МОРЯ; ЗВОНОК, ЗВОНКИ; ОГУРЕЦ, ОГУРЦЫ.
void AddRussian(std::string_view word, std::vector<std::string>& plurals) {
  std::string stem(word);
  // Each ending is tested on the whole word and not on the shortened stem, so at most one letter
  // goes: ЗМЕЯ becomes ЗМЕ, and its Е stays.
  for (std::string_view ending : {"А", "Я", "О", "Е", "Ь", "Й"}) {
    if (const auto shorter = Without(word, ending)) stem = *shorter;
  }
  plurals.push_back(stem + "Ы");
  plurals.push_back(stem + "И");
  // Here the stem must really have lost its О or Е; a word of that one letter keeps it and gets no
  // such plural.
  if (stem != word && (word.ends_with("О") || word.ends_with("Е"))) {
    plurals.push_back(stem + "А");
    plurals.push_back(stem + "Я");
  }
  // These drop the vowel before the last consonant. The forms that keep it, such as ЗВОНОКИ, were
  // added above as well.
  for (std::string_view ending : {"ОК", "ЕК"}) {
    if (const auto shorter = Without(word, ending)) plurals.push_back(*shorter + "КИ");
  }
  if (const auto shorter = Without(word, "ЕЦ")) plurals.push_back(*shorter + "ЦЫ");
}

}  // namespace

std::string NumberForms::Key(std::string_view word) const {
  // Capitals come first, as the table of marks lists no small letters. Decoding makes each letter
  // one element, so it can be replaced in place.
  std::u32string letters = DecodeUtf8(ToUpper(word, _languageCode));
  if (const auto plain = PLAIN_LETTERS.find(RulesOf(_languageCode)); plain != PLAIN_LETTERS.end()) {
    for (char32_t& letter : letters) {
      if (const auto found = plain->second.find(letter); found != plain->second.end()) letter = found->second;
    }
  }
  return EncodeUtf8(letters);
}

// A language without rules here gets an empty list.
std::vector<std::string> NumberForms::PluralsOf(std::string_view key) const {
  std::vector<std::string> plurals;
  const std::string_view rules = RulesOf(_languageCode);
  if (rules == "en") AddEnglish(key, plurals);
  if (rules == "es") AddSpanish(key, plurals);
  if (rules == "pt") AddPortuguese(key, plurals);
  if (rules == "tr") AddTurkish(key, plurals);
  if (rules == "ru") AddRussian(key, plurals);
  std::erase(plurals, key);
  return plurals;
}

}  // namespace loramel
