/*
 * Runs a timed word duel against a generated opponent, keeping the match itself in stored
 * preferences. JoinMatch snapshots the remote parameters, resets the counters, saves a bot and
 * stores an end time; that stored text is what marks a match as existing. Found words raise a
 * pending count, which a completed level or the finish tick moves into the user's score, while the
 * opponent's score is worked out anew on each request. ClaimReward pays first and then clears,
 * because clearing settles the tier and drops the match's own parameters.
 */
#include "events/competitive/versus/versus_event_manager.h"

#include <algorithm>
#include <limits>

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/random/seeded_random.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/event_bus.h"
#include "economy/rewards/reward_service.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/versus/versus_bot_generator.h"
#include "payloads/competitive.h"
#include "payloads/economy.h"
#include "payloads/level.h"
#include "platform/connectivity_service.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using Prefs = PlayerPrefsManager;

constexpr std::string_view DAY_PATTERN = "yyyyMMdd";
// Clears the upper bits of the tick count, so the seed cast to int lies between 0 and 2147483647
// and is never negative.
constexpr int32_t LOW_31_BITS = 0x7FFFFFFF;

PlayerPrefsSerializedDataHandler<VersusBotData> BotStore() {
  return PlayerPrefsSerializedDataHandler<VersusBotData>(VERSUS_BOT_DATA);
}

// Day marks are compared for equality only, so a stored mark lapses by itself as soon as the clock
// shows another day, earlier or later.
std::string TodayText() { return DateTimeExtensions::Now().ToString(DAY_PATTERN); }

}  // namespace

VersusEventManager::VersusEventManager()
    : _connectivityService(Service<ConnectivityService>()),
      _nickService(Service<BotNicknameService>()),
      _botScoreProvider(std::make_unique<TierVersusBotScoreProvider>()) {
  SubscribeToRemoteConfig(*this, [this] { LoadParameters(); });
  LoadParameters();
  Subscribe<WordFoundEvent>(*this, [this](const WordFoundEvent& event) { OnWordFound(event.gameMode); });
  Subscribe<LevelCompletedEvent>(
      *this, [this](const LevelCompletedEvent& event) { OnLevelCompleted(event.unfoundWordCount); });
  Subscribe<VersusEventFinishEvent>(*this, &VersusEventManager::OnFinishTick);
}

VersusEventManager::~VersusEventManager() = default;

// A match keeps the parameters that it was joined with; a fetch while it runs changes neither its length nor its pace
// nor its reward.
void VersusEventManager::LoadParameters() {
  // The cached text wins only while a match is stored. EndAndClearMatch blanks the end time before
  // it calls this, which is how the live values come back.
  const std::string cached = Prefs::GetString(VERSUS_CACHED_RC);
  if (HasMatch() && !cached.empty()) return SetParameters(cached);
  // Without the service the present parameters stay in place; if there are none yet, the readers
  // return their fallbacks.
  if (!FindService<RemoteConfigManager>()) return;
  _remoteDict = Remote(RC::versus_event_parameters);
  _isFaultReported = false;
}

void VersusEventManager::SetParameters(const std::string& text) {
  _remoteDict = std::make_shared<const JsonObject>(std::string(NameOf(RC::versus_event_parameters)), text);
  _isFaultReported = false;
}

// A member that is missing or unreadable takes its fallback. The parameters are read every second, so a fault is
// reported once for each set of them.
int VersusEventManager::ReadInt(std::string_view name, int fallback) const {
  if (!_remoteDict) return fallback;
  // The lookup and the conversion both sit inside the try, so an absent member, a null one and one
  // of the wrong type all end in the fallback.
  try {
    const JsonObjectPtr member = _remoteDict->Find(name);
    return member ? member->IntValue() : fallback;
  } catch (const std::exception& error) {
    ReportParameterFault(error.what());
    return fallback;
  }
}

std::string VersusEventManager::ReadText(std::string_view name, std::string_view fallback) const {
  if (!_remoteDict) return std::string(fallback);
  try {
    const JsonObjectPtr member = _remoteDict->Find(name);
    return member ? member->StringValue() : std::string(fallback);
  } catch (const std::exception& error) {
    ReportParameterFault(error.what());
    return std::string(fallback);
  }
}

void VersusEventManager::ReportParameterFault(std::string_view fault) const {
  // The exchange sets the flag and yields its old value in one step. With three bad members in one
  // set, only the first one read is reported, until new parameters clear the flag.
  if (!std::exchange(_isFaultReported, true)) ReportRecovered(NameOf(RC::versus_event_parameters), fault);
}

bool VersusEventManager::IsOnline() const { return _connectivityService.CheckNetworkStatus(); }

// The fallback is 0, so the event stays off while there are no parameters.
bool VersusEventManager::IsEventEnabledFromRemoteConfig() const { return ReadInt("isActive", 0) == 1; }

bool VersusEventManager::IsEventAvailable() const {
  return IsEventEnabledFromRemoteConfig() && Prefs::GetInt(PLAYER_LEVEL) >= ReadInt("min_level", DEFAULT_MIN_LEVEL);
}

void VersusEventManager::JoinMatch() {
  if (FindService<RemoteConfigManager>()) {
    // The parameters come first because StartMatchTimer below reads the match length from them. An
    // empty live text is stored but not parsed, and LoadParameters treats an empty cache as none.
    const std::string live = Remote(RC::versus_event_parameters)->StringValue();
    Prefs::SetString(VERSUS_CACHED_RC, live);
    if (!live.empty()) SetParameters(live);
  }
  for (const auto key : {VERSUS_USER_SCORE, VERSUS_PENDING_WORD_COUNT}) Prefs::SetInt(key, 0);
  ResetLastSeenScores();
  ResetBannerGuards();
  // Opens the way for one tier change: ApplyResultToTier sets this flag and does nothing while it
  // is set.
  Prefs::SetBool(VERSUS_RESULT_PROCESSED, false);

  const int matchSeed = static_cast<int>(DateTimeExtensions::Now().Ticks() & LOW_31_BITS);
  // Read before it is set below, so only the first join gets the first bot, whether or not that
  // match is ever finished.
  const bool isFirstBot = !Prefs::GetBool(VERSUS_FIRST_MATCH_DONE);
  const VersusBotData bot = VersusBotGenerator::GenerateBot(GetPlayerTier(), matchSeed, _nickService, isFirstBot);
  if (isFirstBot) Prefs::SetBool(VERSUS_FIRST_MATCH_DONE, true);
  BotStore().Save(bot);
  // The end time is written last. On a fresh join HasMatch therefore stays false until the bot and
  // the counters are in place.
  StartMatchTimer();
}

void VersusEventManager::StartMatchTimer() {
  // Overwrites only the end time and leaves scores and bot alone. With 30 minutes, a call at 12:00
  // stores 12:30, and a second call at 12:01 moves it to 12:31.
  const DateTime end = DateTimeExtensions::Now().AddMinutes(GetMatchDurationMinutes());
  Prefs::SetString(VERSUS_MATCH_END_TIME, DateTimeExtensions::DateTimeToString(end, DateTimeSaveFormat::ISO));
}

void VersusEventManager::EndAndClearMatch() {
  // Must precede the clearing: the result is worked out from the stored end time, bot and user
  // score, all of which are wiped below.
  ApplyResultToTier();
  for (const auto key : {VERSUS_MATCH_END_TIME, VERSUS_BOT_DATA, VERSUS_CACHED_RC}) Prefs::SetString(key, "");
  // Pending words that no level completion or tick has counted by now are dropped with the match.
  for (const auto key : {VERSUS_USER_SCORE, VERSUS_PENDING_WORD_COUNT}) Prefs::SetInt(key, 0);
  ResetLastSeenScores();
  ResetBannerGuards();
  LoadParameters();
}

// Only a stored match pays, so that a second call, from a second tap or a screen that opens again, grants nothing.
void VersusEventManager::ClaimReward() {
  if (!HasMatch()) return;
  // Paid before the match is cleared, since the reward is read from the match's parameters, which
  // EndAndClearMatch replaces.
  Fire(CurrencyIncreaseEvent{GetRewardInfo()});
  EndAndClearMatch();
}

bool VersusEventManager::HasMatch() const { return !Prefs::GetString(VERSUS_MATCH_END_TIME).empty(); }

// With a stored match, exactly one of this and IsMatchTimeEnded holds; a remainder of exactly zero
// counts as ended.
bool VersusEventManager::IsMatchRunning() const { return HasMatch() && GetTimeRemaining() > TimeSpan(); }

bool VersusEventManager::IsMatchTimeEnded() const { return HasMatch() && GetTimeRemaining() <= TimeSpan(); }

DateTime VersusEventManager::GetMatchEndTime() const {
  std::string text = Prefs::GetString(VERSUS_MATCH_END_TIME);
  // The remembered text starts as nullopt, which differs even from an empty string, so the first
  // call always fills the cache. Later calls parse only when the stored text has changed.
  if (_endTimeText != text) {
    _cachedEndTime =
        text.empty() ? DateTime() : DateTimeExtensions::GetStored(VERSUS_MATCH_END_TIME, DateTimeSaveFormat::ISO);
    _endTimeText = std::move(text);
  }
  return _cachedEndTime;
}

// A match joined while the clock ran ahead would otherwise wait for that day to come, for years perhaps: it is over.
TimeSpan VersusEventManager::GetTimeRemaining() const {
  // With a length of 30 and an end at 12:30, a clock at 12:10 leaves 20 minutes, while one set
  // back to 11:00 leaves 90, more than the whole match, and gives zero. The length must be the one
  // the match was joined with: a shorter one could end a fresh match at once.
  const TimeSpan remaining = GetMatchEndTime() - DateTimeExtensions::Now();
  return remaining > TimeSpan::FromMinutes(GetMatchDurationMinutes()) ? TimeSpan() : remaining;
}

int VersusEventManager::GetMatchDurationMinutes() const {
  return ReadInt("match_duration_minutes", MATCH_DURATION_MINUTES);
}

int VersusEventManager::GetWarningMinutes() const { return ReadInt("warning_minutes", DEFAULT_WARNING_MINUTES); }

int VersusEventManager::GetUserScore() const { return Prefs::GetInt(VERSUS_USER_SCORE); }

int VersusEventManager::GetBotScore() const {
  const TimeSpan duration = TimeSpan::FromMinutes(GetMatchDurationMinutes());
  const TimeSpan remaining = GetTimeRemaining();
  // Keeps the elapsed time between zero and the match length: 5 minutes after the end, 30 - (-5)
  // gives 35, cut to 30, so the opponent stops scoring by time. The inner max keeps the upper
  // bound from falling below the lower one, which std::clamp requires.
  const TimeSpan elapsed = std::clamp(duration - remaining, TimeSpan(), std::max(duration, TimeSpan()));
  const std::optional<VersusBotData> bot = GetCurrentBot();
  const int userScore = GetUserScore();
  const int score = _botScoreProvider->GetBotScore(userScore, elapsed, bot ? &*bot : nullptr, GetBotScoreConfig());
  // Once the time is over the opponent takes every tie, by the same margin on every call.
  if (bot && score == userScore && remaining <= TimeSpan()) {
    // Added in 64 bits and capped, as the sum could pass the range of int. At 42 each with a bonus
    // of 3 the opponent gets 45, which turns the >= in DidUserWin into a loss.
    const int64_t ahead = int64_t{userScore} + GetTiebreakerBonus(bot->matchSeed);
    return static_cast<int>(std::min<int64_t>(ahead, std::numeric_limits<int>::max()));
  }
  return score;
}

std::optional<VersusBotData> VersusEventManager::GetCurrentBot() const {
  std::string text = Prefs::GetString(VERSUS_BOT_DATA);
  // Comparing the stored text spares JoinMatch and EndAndClearMatch from resetting this cache:
  // whatever they write is noticed at the next call.
  if (_botText != text) {
    _cachedBot = BotStore().Load();
    _botText = std::move(text);
  }
  return _cachedBot;
}

bool VersusEventManager::DidUserWin() const { return GetUserScore() >= GetBotScore(); }

int VersusEventManager::GetLastSeenUserScore() const { return Prefs::GetInt(VERSUS_LAST_SEEN_USER_SCORE); }

int VersusEventManager::GetLastSeenBotScore() const { return Prefs::GetInt(VERSUS_LAST_SEEN_BOT_SCORE); }

void VersusEventManager::UpdateLastSeenScores() {
  Prefs::SetInt(VERSUS_LAST_SEEN_USER_SCORE, GetUserScore());
  Prefs::SetInt(VERSUS_LAST_SEEN_BOT_SCORE, GetBotScore());
}

void VersusEventManager::ResetLastSeenScores() {
  for (const auto key : {VERSUS_LAST_SEEN_USER_SCORE, VERSUS_LAST_SEEN_BOT_SCORE}) Prefs::SetInt(key, 0);
}

void VersusEventManager::ResetBannerGuards() {
  for (const auto key : {VERSUS_MINUTES_REMAINING_BANNER_SHOWN, VERSUS_TIME_UP_BANNER_SHOWN})
    Prefs::SetBool(key, false);
}

int VersusEventManager::GetPlayerTier() const {
  const int stored = Prefs::GetInt(VERSUS_PLAYER_TIER);
  // Zero stands for a tier never stored, which SetPlayerTier cannot write because it clamps to 1
  // at least. Other values are forced into range, so a stored 14 reads as 10.
  return stored == 0 ? DEFAULT_TIER : std::clamp(stored, MIN_TIER, MAX_TIER);
}

void VersusEventManager::SetPlayerTier(int tier) {
  Prefs::SetInt(VERSUS_PLAYER_TIER, std::clamp(tier, MIN_TIER, MAX_TIER));
}

// A loss makes the next opponent weaker, a win stronger. The first match never moves the tier, and neither does a
// call without an opponent, which has no result to apply.
void VersusEventManager::ApplyResultToTier() {
  if (Prefs::GetBool(VERSUS_RESULT_PROCESSED)) return;
  // Set before the checks below, so a match without an opponent, or with the first one, is used up
  // as well and a later call cannot move the tier for it.
  Prefs::SetBool(VERSUS_RESULT_PROCESSED, true);
  const std::optional<VersusBotData> bot = GetCurrentBot();
  if (!bot || bot->isFirstBot) return;
  const bool lost = GetUserScore() < GetBotScore();
  // From tier 5 a loss leads to 6 and a win to 4. SetPlayerTier clamps, so a win at 1 stays at 1.
  SetPlayerTier(GetPlayerTier() + (lost ? TIER_STEP : -TIER_STEP));
}

void VersusEventManager::SkipInviteForToday() { Prefs::SetString(VERSUS_INVITE_SKIP_DATE, TodayText()); }

bool VersusEventManager::IsInviteSkippedToday() const {
  return Prefs::GetString(VERSUS_INVITE_SKIP_DATE) == TodayText();
}

void VersusEventManager::MarkInvitePushShownToday() { Prefs::SetString(VERSUS_INVITE_PUSH_SHOWN_DAY, TodayText()); }

bool VersusEventManager::IsInvitePushShownToday() const {
  return Prefs::GetString(VERSUS_INVITE_PUSH_SHOWN_DAY) == TodayText();
}

bool VersusEventManager::IsInvitePushAvailable() const {
  // The connectivity check stands last, so the network is asked only when the stored conditions
  // already allow the invitation.
  return IsEventAvailable() && !HasMatch() && !IsInviteSkippedToday() && !IsInvitePushShownToday() && IsOnline();
}

bool VersusEventManager::IsResultPushAvailable() const { return IsMatchTimeEnded() && IsOnline(); }

RewardInfo VersusEventManager::GetRewardInfo() const {
  return {GetRewardItems(), CurrencyIncreaseReason::VERSUS_EVENT};
}

// A reward that cannot be read pays the fallback rather than nothing.
Rewards VersusEventManager::GetRewardItems() const {
  try {
    // ReadText deals with its own faults, so the catch below is for a text that was read but
    // cannot be turned into a reward.
    return RewardService::GetMultipleRewardInfo({ReadText("reward", DEFAULT_REWARD)});
  } catch (const std::exception& error) {
    ReportParameterFault(error.what());
    return RewardService::GetMultipleRewardInfo({std::string(DEFAULT_REWARD)});
  }
}

VersusBotScoreConfig VersusEventManager::GetBotScoreConfig() const {
  // Built anew for each score request. All values come from the match's parameters except the
  // forced word count, which is a local preference.
  return {.wordsPerLevelMin = ReadInt("words_min", DEFAULT_WORDS_PER_LEVEL_MIN),
          .wordsPerLevelMax = ReadInt("words_max", DEFAULT_WORDS_PER_LEVEL_MAX),
          .bestTierMinSec = ReadInt("best_tier_min", DEFAULT_BEST_TIER_MIN_SEC),
          .bestTierMaxSec = ReadInt("best_tier_max", DEFAULT_BEST_TIER_MAX_SEC),
          .worstTierMinSec = ReadInt("worst_tier_min", DEFAULT_WORST_TIER_MIN_SEC),
          .worstTierMaxSec = ReadInt("worst_tier_max", DEFAULT_WORST_TIER_MAX_SEC),
          .firstBotMinSec = ReadInt("first_bot_min", DEFAULT_FIRST_BOT_MIN_SEC),
          .firstBotMaxSec = ReadInt("first_bot_max", DEFAULT_FIRST_BOT_MAX_SEC),
          .forcedWordsPerLevel = Prefs::GetInt(VERSUS_CHEAT_BOT_WORDS_PER_LEVEL)};
}

int VersusEventManager::GetTiebreakerBonus(int matchSeed) {
  // A new generator for each call makes this its first draw, so the bonus depends on the seed
  // alone and does not change between calls. The + 1 lets the maximum itself be drawn.
  SeededRandom random(matchSeed ^ TIEBREAKER_SEED_SALT);
  return random.Next(TIEBREAKER_BONUS_MIN, TIEBREAKER_BONUS_MAX + 1);
}

void VersusEventManager::SetBotScoreProvider(std::unique_ptr<IVersusBotScoreProvider> provider) {
  if (provider) _botScoreProvider = std::move(provider);
}

void VersusEventManager::OnWordFound(GameMode mode) {
  // The time is checked when the word is found, not when the level ends, so words found after the
  // end never become pending.
  if (mode != GameMode::DAILY && IsMatchRunning()) Prefs::IncreaseInt(VERSUS_PENDING_WORD_COUNT);
}

// The words of a level count only when it is completed online, and those that its key word revealed count with them.
void VersusEventManager::OnLevelCompleted(int unfoundWordCount) {
  // Offline, the pending words are discarded rather than kept, so a later level completed online
  // does not bring them back.
  if (!IsOnline()) return Prefs::SetInt(VERSUS_PENDING_WORD_COUNT, 0);
  AddPendingWords(unfoundWordCount);
}

// Words found before the time ran out count even offline, but not the level's hidden rest.
void VersusEventManager::OnFinishTick() { AddPendingWords(0); }

void VersusEventManager::AddPendingWords(int extra) {
  const int pending = Prefs::GetInt(VERSUS_PENDING_WORD_COUNT);
  // The extra words count only on top of at least one found during the match: 7 pending and 2
  // extra add 9, but 0 pending and 2 extra add nothing.
  if (pending <= 0) return;
  // Emptied as the words move to the score, so a tick right after a completed level finds zero and
  // cannot count them twice.
  Prefs::SetInt(VERSUS_PENDING_WORD_COUNT, 0);
  Prefs::IncreaseInt(VERSUS_USER_SCORE,
                     static_cast<int>(std::min<int64_t>(int64_t{pending} + extra, std::numeric_limits<int>::max())));
}

}  // namespace loramel
