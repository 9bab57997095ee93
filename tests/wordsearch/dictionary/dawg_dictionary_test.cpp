/*
 * Packs word lists into the binary word graph with WriteDawg, reads them back with ReadFromBytes
 * and checks which words Contains finds. Further tests cut and overwrite the bytes to see that the
 * reader refuses them. The fixture tests go through DictionaryService, which swaps dictionaries by
 * language code and answers no when none is loaded.
 */
#include "wordsearch/dictionary/dawg_dictionary.h"

#include "support/core_fixture.h"
#include "wordsearch/dictionary/dawg_writer.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {
namespace {

TEST(DawgDictionary, HoldsWholeWordsOfThreeToNineLetters) {
  // CATS is listed twice to show that duplicates do no harm. Length counts letters, not bytes:
  // ДЕВЯТЬБУК has nine letters in eighteen UTF-8 bytes and stays, while AB and the ten-letter
  // ABCDEFGHIJ are left out.
  const auto dictionary = DawgDictionary::ReadFromBytes(
      WriteDawg({U"CATS", U"AB", U"ЁЖИК", U"BAT", U"CATS", U"ABCDEFGHI", U"ABCDEFGHIJ", U"ДЕВЯТЬБУК"}));
  for (const char* word : {"CATS", "BAT", "ЁЖИК", "ABCDEFGHI", "ДЕВЯТЬБУК"})
    EXPECT_TRUE(dictionary.Contains(word)) << word;
  // CAT is a mere prefix of CATS, and BATS runs one letter past BAT. The last two hold a byte that
  // is not valid UTF-8 and a character that no listed word uses; both must give false rather than
  // throw.
  for (const char* word : {"", "AB", "CAT", "BATS", "bat", "ABCDEFGHIJ", "ЕЖИК", "BA\xFF", "BAT🦊"}) {
    EXPECT_FALSE(dictionary.Contains(word)) << word;
  }
}

TEST(DawgDictionary, WordsShareTheirEndings) {
  // The path is T, then A or O, then P, then S, which makes five states with the root. A plain
  // prefix tree would need eight.
  EXPECT_EQ(DawgDictionary::ReadFromBytes(WriteDawg({U"TAP", U"TAPS", U"TOP", U"TOPS"})).StateCount(), 5u);
}

TEST(DawgDictionary, ADamagedFileIsAnErrorAndNeverAWildRead) {
  const std::string file = WriteDawg({U"TAP", U"TOPS"});
  for (size_t size = 0; size < file.size(); ++size) {
    EXPECT_THROW(DawgDictionary::ReadFromBytes(file.substr(0, size)), Error) << size;
  }
  int refused = 0;
  for (size_t at = 0; at < file.size(); ++at) {
    std::string damaged = file;
    damaged[at] = '\xFF';
    try {
      // The lookup belongs inside the try: a changed byte may leave a readable file, and then
      // Contains must still come to an end.
      DawgDictionary::ReadFromBytes(damaged).Contains("TOPS");
    } catch (const Error&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, std::ssize(file) / 2);

  // Every count and index that a lookup follows is checked: the arc range of the root, and the target of its arc.
  const std::string tap = WriteDawg({U"TAP"});
  const size_t states = 18 + std::string_view("APT").size();
  // For TAP the three letters start at byte 18, the four states of 8 bytes at 21 and the arcs at
  // 53.
  const size_t arcs = states + 8 * DawgDictionary::ReadFromBytes(tap).StateCount();
  for (const size_t at : {states + 3, states + 5, arcs + 4}) {
    std::string damaged = tap;
    damaged[at] = '\x7F';
    EXPECT_THROW(DawgDictionary::ReadFromBytes(damaged), Error) << at;
  }
  EXPECT_THAT([&] { DawgDictionary::ReadFromBytes("DAWG1" + file.substr(5)); },
              testing::ThrowsMessage<Error>("Geçersiz DAWG dosyası (magic=DAWG1). DAWG2 bekleniyordu."));
  // The explicit length 5 keeps the zero byte in the string. The message then shows just "D?", so
  // neither the stray byte nor what follows the zero reaches the text.
  EXPECT_THAT([&] { DawgDictionary::ReadFromBytes(std::string("D\xC3\0WG", 5) + file.substr(5)); },
              testing::ThrowsMessage<Error>("Geçersiz DAWG dosyası (magic=D?). DAWG2 bekleniyordu."));
}

using DictionaryServiceTest = CoreFixture;

TEST_F(DictionaryServiceTest, EachLanguageHasItsOwnSpellingAndNoNames) {
  const struct {
    const char* code;
    const char* word;
    const char* notAWord;
  } cases[] = {{"en", "TULIPS", "LONDON"}, {"en", "CAT", "MPH"},        {"tr", "KEDİLER", "KEDILER"},
               {"tr", "IŞIK", "ANKARA"},   {"es", "ÁRBOL", "ARBOL"},    {"ru", "ЁЛКА", "МОСКВА"},
               {"pt", "MAÇÃ", "LISBOA"},   {"pt-BR", "IDEIA", "LISBOA"}};
  DictionaryService dictionary;
  // One service takes all the codes in turn, so every load must also replace the dictionary before
  // it.
  for (const auto& [code, word, notAWord] : cases) {
    dictionary.LoadDictionary(code);
    EXPECT_TRUE(dictionary.HasWord(word)) << word;
    EXPECT_FALSE(dictionary.HasWord(notAWord)) << notAWord;
  }
}

TEST_F(DictionaryServiceTest, WithoutADictionaryNoWordIsAnExtraWord) {
  DictionaryService dictionary;
  EXPECT_FALSE(dictionary.HasWord("CAT"));
  dictionary.LoadDictionary("en");
  // English is loaded first so that the failed load has something to drop. If the old graph
  // stayed, CAT would still be found.
  dictionary.LoadDictionary("xx");
  EXPECT_FALSE(dictionary.HasWord("CAT"));
  EXPECT_FALSE(dictionary.Rude().Refuses("RAPE"));
  // The word graph and the rude words are missing.
  EXPECT_EQ(recovered.size(), 2u);
}

}  // namespace
}  // namespace loramel
