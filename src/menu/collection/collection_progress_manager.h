#pragma once

#include "payloads/reward_info.h"

namespace loramel {

// The collection's reward track, from the remote value "collection_progress_parameter", which is read once in a run.
// Each stage takes so many more flowers, of either kind, and the last one repeats without end.
//
// Progress goes by the flowers that the collection page has counted, so a new one waits for the player's next visit.
// It grants nothing.
class CollectionProgressManager {
 public:
  // Of the first stage that has not been claimed.
  static int GetCurrentTotalProgress();
  static int GetCurrentCollectionProgress();
  static RewardInfo GetRewardInfo();
  static bool IsRewardClaimAvailable() { return GetCurrentCollectionProgress() >= GetCurrentTotalProgress(); }

  // Takes in the flowers that were collected since the last time.
  static void CountNewFlowers();
  // Moves on to the next stage.
  static void SetCollectionLastClaimedProgress();

  static void ListenForRestore();
  // Counts the flowers of a restored player. Every stage that they fill is taken as claimed.
  static void LoginLoadAction(int level);
};

}  // namespace loramel
