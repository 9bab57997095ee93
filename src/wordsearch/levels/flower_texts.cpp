/*
 * Turns the flower tables into maps from a flower's key to its texts in one language. ParseGroups
 * cuts the rows into groups of a fixed size and picks one column; the public parsers add the
 * source of the table, the group size and which row fills which field.
 */
#include "wordsearch/levels/flower_texts.h"

#include "engine/base/error.h"
#include "engine/base/unicode.h"
#include "engine/resources/resources.h"
#include "wordsearch/levels/text_table.h"

namespace loramel {
namespace {

// Each flower's texts in one language, in the order of its rows.
std::map<std::string, std::vector<std::string>> ParseGroups(std::string_view table, size_t groupSize,
                                                            int languageIndex) {
  const std::vector<std::string> rows = TableRows(table);
  std::map<std::string, std::vector<std::string>> groups;
  // With 8 rows in groups of 3, groups start at rows 0 and 3, and rows 6 and 7 are left out.
  for (size_t first = 0; first + groupSize <= rows.size(); first += groupSize) {
    // Groups go by position alone: the labels of their other rows are not compared.
    const std::string label = Split(rows[first], TABLE_CELL_SEPARATOR).front();
    if (label.empty()) Fail("A flower has no key. {}", rows[first]);
    std::vector<std::string> texts;
    for (size_t row = first; row < first + groupSize; ++row) {
      const std::vector<std::string> cells = Split(rows[row], TABLE_CELL_SEPARATOR);
      // Cell 0 is the label, so language 0 reads cell 1 and needs at least two cells.
      if (languageIndex + 1 >= std::ssize(cells))
        Fail("A flower lacks a text in language {}. {}", languageIndex, label);
      texts.push_back(cells[languageIndex + 1]);
    }
    // Drops the label's last character, counted in characters and not bytes. A later group with
    // the same key replaces the earlier one.
    groups[Characters(label, 0, CharacterCount(label) - 1)] = std::move(texts);
  }
  return groups;
}

}  // namespace

std::map<std::string, FlowerInfoData> ParseLocalFlowerLocalizationData(int languageIndex) {
  return ParseRemoteFlowerLocalizationData(Resources::Get().Read(FLOWER_LOCALIZATION_NAME), languageIndex);
}

std::map<std::string, FlowerInfoData> ParseRemoteFlowerLocalizationData(std::string_view table, int languageIndex) {
  std::map<std::string, FlowerInfoData> flowers;
  for (const auto& [key, texts] : ParseGroups(table, 3, languageIndex)) {
    // The rows of a group run country, name, description, which is not the order of the fields.
    flowers[key] = {.flowerName = texts[1], .flowerDescription = texts[2], .countryName = texts[0]};
  }
  return flowers;
}

std::map<std::string, DailyFlowerInfoData> ParseDailyFlowerLocalizationData(int languageIndex) {
  const std::string table = Resources::Get().Read(DAILY_FLOWER_LOCALIZATION_NAME);
  std::map<std::string, DailyFlowerInfoData> flowers;
  for (const auto& [key, texts] : ParseGroups(table, 2, languageIndex)) {
    flowers[key] = {.flowerName = texts[0], .flowerDescription = texts[1]};
  }
  return flowers;
}

}  // namespace loramel
