#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/owner.h"
#include "engine/render/sprite.h"
#include "wordsearch/levels/flower_texts.h"

namespace loramel {

struct DailyFlowerData {
  // The position among all daily flowers, from 0.
  int flowerIndex = 0;
  int flowerID = 0;

  bool operator==(const DailyFlowerData&) const = default;
};

// The flowers that the daily puzzle's milestones award: their order, their texts, which of them the player has, and
// the picture of the next one.
class DailyFlowerService : public Owner {
 public:
  DailyFlowerService();

  // Fixed for the run once the remote values are initialised.
  const std::vector<DailyFlowerData>& GetDailyFlowerDataList() const { return _flowers; }
  // Throws for a flower without texts.
  DailyFlowerInfoData GetDailyFlowerInfoWithID(int dailyFlowerId) const;
  // Reads the texts again, in the current language.
  void EditFlowerData();

  bool IsDailyFlowerClaimed(int dailyFlowerId) const;
  // Records a claim. Answers false, changing nothing, when the player already has the flower.
  bool SetDailyFlowerPrefs(int dailyFlowerId);
  // True once after each change in the number of claimed flowers.
  bool IsNewDailyFlowerClaimed();
  // Before the claims are rebuilt from the cloud save.
  void ForgetClaimedFlowers();

  // Starts loading a flower's picture. Until it arrives, and when it fails, the one before it stays.
  void SetDailyFlowerSprite(int dailyFlowerId);
  const SpritePtr& GetDailyFlowerSprite() const { return _nextRewardDailyFlowerSprite; }

 private:
  void Initialize();

  std::vector<DailyFlowerData> _flowers;
  std::map<std::string, DailyFlowerInfoData> _flowerInfoData;
  SpritePtr _nextRewardDailyFlowerSprite;
  int _previousClaimedCount = 0;
};

}  // namespace loramel
