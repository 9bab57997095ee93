#pragma once

#include <map>
#include <string>
#include <string_view>

// The tables of flower texts. They have a column for each language, in the order of `DevadLanguage`, and a group of
// rows for each flower, whose first cell is the flower's key followed by one more character.
//
// The parsers throw on a row without a cell for the language. Rows that make up no whole group at the end are ignored.
namespace loramel {

struct FlowerInfoData {
  std::string flowerName;
  std::string flowerDescription;
  std::string countryName;
};

struct DailyFlowerInfoData {
  std::string flowerName;
  std::string flowerDescription;
};

constexpr std::string_view FLOWER_LOCALIZATION_NAME = "SectionLocalization";
constexpr std::string_view DAILY_FLOWER_LOCALIZATION_NAME = "DailyLocalization";

// By section id: from the shipped table, or from a downloaded one.
std::map<std::string, FlowerInfoData> ParseLocalFlowerLocalizationData(int languageIndex);
std::map<std::string, FlowerInfoData> ParseRemoteFlowerLocalizationData(std::string_view table, int languageIndex);

// By flower id.
std::map<std::string, DailyFlowerInfoData> ParseDailyFlowerLocalizationData(int languageIndex);

}  // namespace loramel
