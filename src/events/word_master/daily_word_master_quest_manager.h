#pragma once

#include "engine/base/owner.h"
#include "events/shared/claimed_time_threshold.h"
#include "events/shared/event_reminder.h"
#include "events/shared/reward_track.h"

namespace loramel {

class JsonObject;

// The word master quest: it counts the words found in one day, in levels and in the daily puzzle alike, towards a
// track of rewards. A tier is paid when the popup has shown it filling up.
//
// A day on which a word has been counted keeps its tiers, whatever the remote value says by then. Rewards that have
// not been collected by midnight are gone.
class DailyWordMasterQuestManager : public Owner {
 public:
  // As many as the popup has room for.
  static constexpr int MAX_TIERS = 7;

  // Starts a new day if one is due.
  DailyWordMasterQuestManager();

  bool IsDailyWordMasterQuestAvailable() const;
  // The last tier has been paid.
  bool IsDailyWordMasterQuestCompleted() const;
  // That was two hours ago or more.
  bool IsDailyWordMasterQuestFinished() const;
  bool CheckDailyWordMasterQuestResetStatus() const;
  // Does nothing on the day of the last reset.
  void ResetWordMasterQuest();

  const RewardTrack& GetTrack() const { return _parameters.track; }
  int GetCurrentProgress() const;
  bool IsDailyWordMasterQuestRewardClaimable(int progress) const;
  bool IsDailyWordMasterQuestFirstClaimPushPopupAvailable() const;
  void OnButtonSetActive() { _shouldKeepOpen = true; }

  int GetShownProgress() const;
  // The tier whose bar the popup has to fill next, if any.
  std::optional<int> GetTierToFill() const;
  // Counts that tier's words as shown. If they fill it, pays it and answers true.
  bool OnTierFilled(int tier);

 private:
  struct Parameters {
    bool isActive = false;
    RewardTrack track;
  };

  static Parameters ParseParameters(const JsonObject& value);
  void PinRemoteParameters();
  void OnWordFound();
  void SetDailyWordMasterQuestNotification() const;

  // Inactive on a day whose remote value is malformed.
  Parameters _parameters;
  bool _shouldKeepOpen = false;
  ClaimedTimeThreshold _claimedTimeThreshold{PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_CLAIMED_TIME_THRESHOLD};
  EventReminder _reminder;
};

}  // namespace loramel
