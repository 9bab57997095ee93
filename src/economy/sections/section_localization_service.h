#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/owner.h"
#include "wordsearch/levels/flower_texts.h"

namespace loramel {

// The name, description and country of each section's flower in the current language. They come from the shipped
// table, or from a downloaded one when the remote values name another version of it.
class SectionLocalizationService : public Owner {
 public:
  // A download that arrives while the loading screen lives is used at once. A later one waits for the next
  // UpdateFlowerInfoData, so that texts never change under the player's eyes.
  void Init(const Owner& loadingScreen);
  void UpdateFlowerInfoData();

  // All legendary sections share one entry, and an unknown id gets the fallback section's.
  FlowerInfoData GetFlowerInfoData(const std::string& sectionId) const;

 private:
  std::map<std::string, FlowerInfoData> _flowerInfoData;
  std::optional<std::string> _downloadedTable;
};

}  // namespace loramel
