#include "events/daily_tasks/daily_task_letters.h"

#include "engine/base/unicode.h"

namespace loramel {
namespace {

// Words of other languages that English has taken in keep their marks, but an E is an E in CAFÉ too.
constexpr TaskLetters ENGLISH_LETTERS{U"SCPBMTRFALHDGWE", U"EAROTISLNCUPHMD", U"ÀÁÂÄÇÈÉÊËÍÎÏÑÓÔÖÚÛÜ",
                                      U"AAAACEEEEIIINOOOUUU"};
// Ç, Ğ, I, İ, Ö, Ş and Ü are letters of their own; the circumflex of KÂR or HALÎ only lengthens a vowel.
constexpr TaskLetters TURKISH_LETTERS{U"KSTAMBDPGHİEYÇF", U"AERKİTLNMSOYUDB", U"ÂÎÛ", U"AİU"};
// Ñ is a letter of its own; the written accent only marks the stress.
constexpr TaskLetters SPANISH_LETTERS{U"CPAMBTSRLFEGVDH", U"AOERILNTCSUMDPB", U"ÁÉÍÓÚÜ", U"AEIOUU"};
// Ё is so often written as Е that a reader takes both for one letter; Й stays a letter of its own.
constexpr TaskLetters RUSSIAN_LETTERS{U"ПСКМВБТРДЛГОАЗФ", U"АОРКИЕТЛНСПМДУВ", U"Ё", U"Е"};
// The alphabet has no marked letters: accents, the tilde and the cedilla sit on the plain ones.
constexpr std::u32string_view PORTUGUESE_MARKED = U"ÀÁÂÃÇÉÊÍÓÔÕÚÜ";
constexpr std::u32string_view PORTUGUESE_PLAIN = U"AAAACEEIOOOUU";
constexpr TaskLetters PORTUGUESE_LETTERS{U"CPABTMSEFRLVGDN", U"AOERITCLNSMPUDB", PORTUGUESE_MARKED, PORTUGUESE_PLAIN};
constexpr TaskLetters BRAZILIAN_LETTERS{U"CPABMTSELFRGVDN", U"AOERICTLNSPMUDB", PORTUGUESE_MARKED, PORTUGUESE_PLAIN};

constexpr bool ReadsEveryMark(const TaskLetters& letters) { return letters.marked.size() == letters.plain.size(); }
static_assert(ReadsEveryMark(ENGLISH_LETTERS) && ReadsEveryMark(TURKISH_LETTERS) && ReadsEveryMark(SPANISH_LETTERS) &&
              ReadsEveryMark(RUSSIAN_LETTERS) && ReadsEveryMark(PORTUGUESE_LETTERS));

}  // namespace

const TaskLetters& TaskLettersOf(DevadLanguage language) {
  switch (language) {
    case DevadLanguage::TURKISH: return TURKISH_LETTERS;
    case DevadLanguage::ENGLISH: return ENGLISH_LETTERS;
    case DevadLanguage::SPANISH: return SPANISH_LETTERS;
    case DevadLanguage::RUSSIAN: return RUSSIAN_LETTERS;
    case DevadLanguage::PORTUGUESE: return PORTUGUESE_LETTERS;
    case DevadLanguage::PORTUGUESE_BRAZIL: return BRAZILIAN_LETTERS;
  }
  return ENGLISH_LETTERS;
}

std::u32string PlainLetters(DevadLanguage language, std::string_view word) {
  const TaskLetters& letters = TaskLettersOf(language);
  std::u32string plain = DecodeUtf8(word);
  for (char32_t& letter : plain) {
    if (const size_t place = letters.marked.find(letter); place != letters.marked.npos) letter = letters.plain[place];
  }
  return plain;
}

}  // namespace loramel
