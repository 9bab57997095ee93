/*
 * Checks how a daily puzzle of two parts is written as one quote, with hidden words shown as
 * lines. Each case gives the number of solved parts and a lookup of the words found so far, and
 * compares the whole text with its markup.
 */
#include "menu/daily/daily_page_quote.h"

#include <gtest/gtest.h>

namespace loramel {
namespace {

// The marks in the quote count from firstMark, so {3} in a part that starts at 3 is its first
// word.
LevelData Part(std::string quote, std::vector<std::string> words, int firstMark) {
  LevelData part("Садовник", std::move(words));
  part.dailyLevelQuote = std::move(quote);
  part.dailyWordSearchStartIndex = firstMark;
  return part;
}

// A word as the calendar writes it, hidden or not.
std::string Slot(std::string_view shown) {
  return fmt::format(R"(<font="Roboto-ExtraBold SDF"><color=#000000FF>{}</color></font>)", shown);
}

// The second part's marks go on from the first's.
const DailyLevelData PUZZLE{
    Part("{1} {2} немного:", {"СЕМЕЧКО", "ПРОСИТ"}, 1),
    Part("и {3} {4}.", {"ДРУГА", "ЖДАТЬ"}, 3),
};

TEST(DailyPageQuoteTest, ShowsTheSolvedAndFoundWordsAndALineForEachHiddenLetter) {
  // Reports the last word of each part as found, so ПРОСИТ and ЖДАТЬ show even in unsolved parts.
  const auto found = [](const LevelData& part) {
    return std::vector<FoundWordSaveData>{{.word = part.GetWords().back()}};
  };
  // СЕМЕЧКО gives seven lines, one for each letter and not for each of its 14 bytes in UTF-8.
  const struct {
    int solvedParts;
    std::string text;
  } cases[] = {
      {0, '"' + Slot("_______") + ' ' + Slot("ПРОСИТ") + " немного: и " + Slot("_____") + ' ' + Slot("_____") + ".\""},
      {1, '"' + Slot("СЕМЕЧКО") + ' ' + Slot("ПРОСИТ") + " немного: и " + Slot("_____") + ' ' + Slot("ЖДАТЬ") + ".\""},
      {2, '"' + Slot("СЕМЕЧКО") + ' ' + Slot("ПРОСИТ") + " немного: и " + Slot("ДРУГА") + ' ' + Slot("ЖДАТЬ") + ".\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solvedParts);
    const DailyPageQuote quote = DailyPageQuote::Of(PUZZLE, c.solvedParts, found);
    EXPECT_EQ(quote.author, "Садовник");
    EXPECT_EQ(quote.text, c.text);
  }
}

}  // namespace
}  // namespace loramel
