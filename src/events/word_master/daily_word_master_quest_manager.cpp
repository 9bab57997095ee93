/*
 * Counts found words into saved progress and pays the day's tiers one at a time as the popup
 * reports them shown. The counts live in the player prefs, while the parsed parameters and the
 * flag that holds the quest open live in memory. A found word raises the progress, GetTierToFill
 * names the tier whose bar lags behind, and OnTierFilled moves the shown count up and pays if the
 * tier is full.
 */
#include "events/word_master/daily_word_master_quest_manager.h"

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "economy/schedule/level_event_service.h"
#include "events/shared/event_day.h"
#include "events/shared/event_parameters.h"
#include "payloads/economy.h"
#include "payloads/level.h"

namespace loramel {
namespace {

using Prefs = PlayerPrefsManager;

constexpr auto LAST_ACTIVE_DAY = PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_LAST_ACTIVE_DAY;
constexpr auto PROGRESS = PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_CURRENT_PROGRESS;
constexpr auto SHOWN_IN_POPUP = PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_PREVIOUS_PROGRESS;
constexpr auto SHOWN_ON_BUTTON = PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_BUTTON_PREVIOUS_PROGRESS;
constexpr auto LAST_CLAIMED = PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_LAST_CLAIMED_PROGRESS;
constexpr auto CACHED_RC = PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_CACHED_RC;

constexpr int REMINDER_ID_SUFFIX = 1000;
constexpr int REMINDER_HOUR = 10;

// Scheduling and cancelling share this moment: a reminder set on one day for 10:00 on the next is
// the one that the next day's first word cancels.
DateTime TodaysReminderTime() { return DateTimeExtensions::Today().AddHours(REMINDER_HOUR); }

}  // namespace

DailyWordMasterQuestManager::DailyWordMasterQuestManager() : _reminder(REMINDER_ID_SUFFIX) {
  Subscribe<WordFoundEvent>(*this, &DailyWordMasterQuestManager::OnWordFound);
  // Cached parameters matter only if words have been counted; without progress the current remote
  // value is taken. The progress may still belong to an earlier day, in which case the reset below
  // clears it and pins again.
  const auto pinned = GetCurrentProgress() > 0 ? ParsePinnedEventParameters(CACHED_RC, ParseParameters) : std::nullopt;
  _shouldKeepOpen = pinned.has_value();
  if (pinned) {
    _parameters = *pinned;
  } else {
    PinRemoteParameters();
  }
  // Has to follow the choice of parameters, because the reset asks whether the quest is available.
  ResetWordMasterQuest();
}

bool DailyWordMasterQuestManager::IsDailyWordMasterQuestAvailable() const {
  // The flag replaces the level requirement but not isActive, so inactive parameters close the
  // quest either way.
  return _parameters.isActive &&
         (_shouldKeepOpen || Service<LevelEventService>().HasPlayerReached(LevelEvent::DAILY_WORD_MASTER));
}

bool DailyWordMasterQuestManager::IsDailyWordMasterQuestCompleted() const {
  // The stored claim is a threshold in words, not a tier's index, so it compares directly with the
  // total.
  return Prefs::GetInt(LAST_CLAIMED) >= GetTrack().Total();
}

bool DailyWordMasterQuestManager::IsDailyWordMasterQuestFinished() const {
  return IsDailyWordMasterQuestCompleted() && _claimedTimeThreshold.HasPassed();
}

bool DailyWordMasterQuestManager::CheckDailyWordMasterQuestResetStatus() const {
  return IsDailyWordMasterQuestAvailable() && !IsStoredDayToday(LAST_ACTIVE_DAY);
}

void DailyWordMasterQuestManager::ResetWordMasterQuest() {
  if (IsStoredDayToday(LAST_ACTIVE_DAY)) return;
  StoreToday(LAST_ACTIVE_DAY);
  // These are cleared together: with a total of 10, a claim of 10 left from yesterday would make
  // today's quest completed before it began.
  for (const PlayerPrefKeys key : {PROGRESS, SHOWN_IN_POPUP, SHOWN_ON_BUTTON, LAST_CLAIMED}) Prefs::SetInt(key, 0);
  _claimedTimeThreshold.Clear();
  // Judged by the parameters and the flag as they stood before this reset, since both are replaced
  // just below.
  if (IsDailyWordMasterQuestAvailable()) SetDailyWordMasterQuestNotification();
  _shouldKeepOpen = false;
  PinRemoteParameters();
}

int DailyWordMasterQuestManager::GetCurrentProgress() const { return Prefs::GetInt(PROGRESS); }

bool DailyWordMasterQuestManager::IsDailyWordMasterQuestRewardClaimable(int progress) const {
  return GetTrack().ReachesTier(Prefs::GetInt(LAST_CLAIMED), progress);
}

bool DailyWordMasterQuestManager::IsDailyWordMasterQuestFirstClaimPushPopupAvailable() const {
  // The second test holds while no tier lies within the claimed words, that is, before the first
  // payment.
  return IsDailyWordMasterQuestRewardClaimable(GetCurrentProgress()) &&
         !GetTrack().ReachesTier(0, Prefs::GetInt(LAST_CLAIMED)) &&
         !Prefs::GetBool(PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_POPUP_PUSH);
}

int DailyWordMasterQuestManager::GetShownProgress() const { return Prefs::GetInt(SHOWN_IN_POPUP); }

std::optional<int> DailyWordMasterQuestManager::GetTierToFill() const {
  const int shown = GetShownProgress();
  if (shown >= std::min(GetCurrentProgress(), GetTrack().Total()) || IsDailyWordMasterQuestCompleted()) {
    return std::nullopt;
  }
  return GetTrack().TierAt(shown);
}

bool DailyWordMasterQuestManager::OnTierFilled(int tier) {
  const Milestone& milestone = GetTrack().Tiers().at(tier);
  // With tiers ending at 5 and 10 and 7 words found, the first call stores 5 and pays, and the
  // second stores 7 and pays nothing. Once the shown count meets the progress, GetTierToFill has
  // no more to offer.
  Prefs::SetInt(SHOWN_IN_POPUP, std::min(GetCurrentProgress(), milestone.threshold));
  if (GetCurrentProgress() < milestone.threshold) return false;

  // Must be stored before the next line, which reads it to see whether the quest is completed, and
  // before listeners hear of the payment.
  Prefs::SetInt(LAST_CLAIMED, milestone.threshold);
  if (IsDailyWordMasterQuestCompleted()) _claimedTimeThreshold.Set();
  Fire(CurrencyIncreaseEvent{{milestone.rewards, CurrencyIncreaseReason::DAILY_WORD_MASTER_QUEST}});
  Fire<UpdateCoinUIInstantEvent>();
  return true;
}

DailyWordMasterQuestManager::Parameters DailyWordMasterQuestManager::ParseParameters(const JsonObject& value) {
  RewardTrack track(ParseMilestones(value.String("rewardProgress")));
  // A track that is too long is rejected whole instead of being cut short, as the popup has no
  // card for an eighth tier.
  if (track.TierCount() > MAX_TIERS) Fail("The word master quest has room for {} tiers only.", MAX_TIERS);
  return {value.Flag("isActive"), std::move(track)};
}

void DailyWordMasterQuestManager::PinRemoteParameters() {
  _parameters =
      PinEventParameters(RC::daily_word_master_quest_parameters_v2, CACHED_RC, ParseParameters).value_or(Parameters());
}

void DailyWordMasterQuestManager::OnWordFound() {
  if (!IsDailyWordMasterQuestAvailable() || IsDailyWordMasterQuestCompleted()) return;
  // Stops at the total: with a total of 10, 9 becomes 10 and 10 stays 10.
  Prefs::SetInt(PROGRESS, std::min(GetCurrentProgress(), GetTrack().Total() - 1) + 1);
  _reminder.Cancel(TodaysReminderTime());
  _shouldKeepOpen = true;
}

void DailyWordMasterQuestManager::SetDailyWordMasterQuestNotification() const {
  _reminder.Schedule(fmt::format("🎓 {} 🤓", Localize("newWordMasterReadyHeaderText")),
                     fmt::format("{} 🎁 🌼", Localize("newWordMasterReadyInfoText")), TodaysReminderTime().AddDays(1));
}

}  // namespace loramel
