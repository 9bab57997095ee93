/*
 * Keeps one stored record of a weekly contest between the player and generated bots, and carries
 * it from week to week. Loading compares the record's week start with the clock: a match restores
 * the state, a mismatch freezes the old board and draws a new roster. Completed levels add to the
 * score, while the live board is computed on demand from the record and the time. As long as an
 * ended week's result waits, the frozen board is shown in its place. Changes have to be saved,
 * because a reload replaces the record in memory.
 */
#include "events/competitive/contest/weekly_contest_manager.h"

#include <algorithm>
#include <limits>

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "core/random/seeded_random.h"
#include "core/services/event_bus.h"
#include "engine/base/strings.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/contest/weekly_contest_bot_generator.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"
#include "events/shared/event_reminder.h"
#include "payloads/competitive.h"
#include "payloads/core.h"
#include "payloads/economy.h"
#include "payloads/level.h"
#include "payloads/menu.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using Parameters = WeeklyContestRemoteConfigParameter;

// 604800 seconds. Added to the stored week start, it gives the moment for which the final board is
// computed, however late the player returns.
constexpr int64_t WEEK_SECONDS = 7 * 24 * 60 * 60;
// Bots of a week that the player joins late have played only this long before.
constexpr TimeSpan LATE_START_HEAD_START = TimeSpan::FromHours(4);
constexpr TimeSpan REMINDER_BEFORE_END = TimeSpan::FromHours(4);
constexpr int REMINDER_ID_SUFFIX = 102;
constexpr std::string_view DEFAULT_PLAYER_NAME = "You";

int64_t NowUnix() { return DateTimeExtensions::Now().ToUnixTime(); }

int CurrentIsoWeek() { return DateTimeExtensions::GetIsoWeekOfYear(DateTimeExtensions::Now()); }

int RankOfPlayer(const std::vector<WeeklyContestUser>& board) {
  const auto player = std::ranges::find_if(board, &WeeklyContestUser::isPlayer);
  return player == board.end() ? 0 : player->rank;
}

// Copies the rows, since the roster behind the board is about to be replaced and the old scores
// could not be computed from the new one.
WeeklyContestWeekSnapshot Freeze(const std::vector<WeeklyContestUser>& board, int rank, bool isFirstOpen) {
  WeeklyContestWeekSnapshot snapshot{.userRank = rank, .isFirstOpenOfWeek = isFirstOpen};
  for (const WeeklyContestUser& row : board)
    snapshot.frozenRankings.push_back({.userName = row.userName,
                                       .avatarId = row.avatarId,
                                       .rank = row.rank,
                                       .score = row.point,
                                       .isPlayer = row.isPlayer});
  return snapshot;
}

}  // namespace

// The load comes first because the other steps read its result: the names come from the roster,
// and the reminder depends on parameters that the load may have pinned. The handlers are
// subscribed last, so that they find a filled record.
WeeklyContestManager::WeeklyContestManager() : _nicknames(Service<BotNicknameService>()) {
  LoadOrInitialize();
  SyncWeeklyReservedNames();
  SetWeeklyContestNotification();
  Subscribe<RemoteConfigFetchCompleteEvent>(*this, &WeeklyContestManager::OnRemoteConfigFetchComplete);
  Subscribe<LevelCompletedEvent>(*this, &WeeklyContestManager::OnLevelCompleted);
  Subscribe<WeeklyContestWeekEndedEvent>(*this, &WeeklyContestManager::OnWeekEnded);
  Subscribe<OnProfileEditEvent>(*this, &WeeklyContestManager::OnProfileEdited);
}

void WeeklyContestManager::Refresh() {
  LoadOrInitialize();
  SyncWeeklyReservedNames();
}

bool WeeklyContestManager::IsWeeklyContestActive() const {
  return Parameters::IsActive() && PlayerPrefsManager::GetInt(PLAYER_LEVEL) >= Parameters::GetStartingLevel();
}

// A week that ended without a reward leaves the state at ACTIVE_WEEK, so the state alone cannot
// tell that its board is still to be shown. The unseen flag covers that case.
bool WeeklyContestManager::IsShowingPreviousWeekSnapshot() const {
  return _record.hasPreviousWeekSnapshot && (IsPendingReward() || _record.hasUnseenWeekEnd);
}

std::vector<WeeklyContestUser> WeeklyContestManager::GetCurrentLeaderboard() const {
  if (!IsShowingPreviousWeekSnapshot())
    return WeeklyContestBotGenerator::BuildLeaderboard(_record, NowUnix(), GetPlayerName(), GetPlayerAvatarId());
  std::vector<WeeklyContestUser> board;
  board.reserve(_record.previousWeekSnapshot.frozenRankings.size());
  for (const WeeklyContestFrozenRanking& row : _record.previousWeekSnapshot.frozenRankings)
    board.push_back({.userName = row.userName,
                     .avatarId = row.avatarId,
                     .rank = row.rank,
                     .point = row.score,
                     .isPlayer = row.isPlayer});
  return board;
}

int WeeklyContestManager::GetCurrentPlayerRank() const { return RankOfPlayer(GetCurrentLeaderboard()); }

int WeeklyContestManager::GetPendingRewardRank() const {
  return _record.hasPreviousWeekSnapshot ? _record.previousWeekSnapshot.userRank : 0;
}

// The grant is made before the record lets go of the result, so that a quit in between costs nothing but a repeat
// of the panel. A rank without a reward text would otherwise hold the player in a result with nothing to claim.
void WeeklyContestManager::ClaimReward() {
  if (!_record.hasPreviousWeekSnapshot) return;
  // The reward is looked up before LeaveWeekResult drops the cached parameters; a lookup after it
  // could find another amount for the same rank.
  if (const auto reward = Parameters::GetRewardInfo(GetPendingRewardRank())) {
    Fire(CurrencyIncreaseEvent{*reward});
    Fire<UpdateCoinUIInstantEvent>();
  }
  LeaveWeekResult();
  _state = WeeklyContestState::ACTIVE_WEEK;
  Save();
}

void WeeklyContestManager::OnPanelOpened() {
  if (!_record.hasUnseenWeekEnd) return;
  _record.hasUnseenWeekEnd = false;
  LeaveWeekResult();
  Save();
}

// Clears the stored parameter text and the cache together, so that the next read takes the remote
// value in force and the next counted level stores its text anew. Saving is left to the callers.
void WeeklyContestManager::LeaveWeekResult() {
  _record.remoteConfigCache.clear();
  _record.hasPreviousWeekSnapshot = false;
  Parameters::InvalidateCache();
}

void WeeklyContestManager::SetUserScore(int score) {
  _record.userScore = score;
  Save();
}

bool WeeklyContestManager::IsUserScoreChanged() const {
  return _record.userPreviousScore < _record.userScore && !Parameters::IsBottomNavigatorButtonEnable();
}

// The bottom bar's button calls these every second, and an unchanged record need not be written.
void WeeklyContestManager::SetUserPreviousScore() {
  // The exchange returns the score shown before, so old and new are compared although the field is
  // already overwritten.
  if (std::exchange(_record.userPreviousScore, _record.userScore) != _record.userScore) Save();
}

void WeeklyContestManager::SetLastKnownRank(int rank) {
  _record.lastKnownRank = rank;
  Save();
}

void WeeklyContestManager::SetButtonLastKnownRank(int rank) {
  if (std::exchange(_record.buttonLastKnownRank, rank) != rank) Save();
}

bool WeeklyContestManager::IsLeaderboardFirstOpenOfWeek() const {
  return IsShowingPreviousWeekSnapshot() ? _record.previousWeekSnapshot.isFirstOpenOfWeek : _record.isFirstOpenOfWeek;
}

void WeeklyContestManager::SetLeaderboardFirstOpenOfWeekDone() {
  // The flag is chosen by the board on show, so this has to be called before the ended week's
  // result is left. Afterwards it would mark the new week as opened.
  bool& flag =
      IsShowingPreviousWeekSnapshot() ? _record.previousWeekSnapshot.isFirstOpenOfWeek : _record.isFirstOpenOfWeek;
  if (!std::exchange(flag, false)) return;
  Save();
}

TimeSpan WeeklyContestManager::GetRemainingTime() const {
  // The clock is read separately for each operand, so a midnight that falls between the readings
  // could make the difference negative.
  const TimeSpan left = DateTimeExtensions::GetStartOfNextMonday() - DateTimeExtensions::Now();
  return left > TimeSpan() ? left : TimeSpan();
}

bool WeeklyContestManager::IsWeeklyContestTutorialAvailable() const {
  return IsWeeklyContestActive() && Parameters::IsPushTutorialAvailable() &&
         !PlayerPrefsManager::GetBool(WEEKLY_CONTEST_TUTORIAL) && !Parameters::IsBottomNavigatorButtonEnable();
}

bool WeeklyContestManager::IsWeeklyContestBottomTutorialAvailable() const {
  return IsWeeklyContestActive() && Parameters::IsPushTutorialAvailable() &&
         !PlayerPrefsManager::GetBool(WEEKLY_CONTEST_TUTORIAL) && Parameters::IsBottomNavigatorButtonEnable();
}

void WeeklyContestManager::Save() { _handler.Save(_record); }

std::string WeeklyContestManager::GetPlayerName() {
  std::string name = PlayerPrefsManager::GetString(PROFILE_NAME);
  return name.empty() ? std::string(DEFAULT_PLAYER_NAME) : name;
}

int WeeklyContestManager::GetPlayerAvatarId() { return PlayerPrefsManager::GetInt(CURRENT_PROFILE_PICTURE_INDEX); }

int64_t WeeklyContestManager::GetCurrentWeekStartTimestamp() {
  return DateTimeExtensions::GetStartOfCurrentMonday().ToUnixTime();
}

void WeeklyContestManager::LoadOrInitialize() {
  const int64_t weekStart = GetCurrentWeekStartTimestamp();
  std::optional<WeeklyContestSaveData> stored = _handler.Load();
  if (!stored) {
    // A player who starts on Wednesday at 10:00 meets bots that have played since 06:00. On Monday
    // at 02:00, four hours back would fall in the week before, so the week start is taken instead.
    const int64_t lateStart = (DateTimeExtensions::Now() - LATE_START_HEAD_START).ToUnixTime();
    _record = CreateFreshWeekData(weekStart, std::max(weekStart, lateStart));
    _state = WeeklyContestState::ACTIVE_WEEK;
    Save();
    return;
  }
  _record = std::move(*stored);
  if (_record.weekStartTimestamp != weekStart) {
    HandleWeekTransition(weekStart);
    return;
  }
  Parameters::SetCachedParameterFromRawJson(_record.remoteConfigCache);
  // A snapshot without the unseen mark is a reward still to claim, because the transition sets
  // that mark when a week the player took part in pays nothing.
  _state = _record.hasPreviousWeekSnapshot && !_record.hasUnseenWeekEnd ? WeeklyContestState::PENDING_REWARD
                                                                        : WeeklyContestState::ACTIVE_WEEK;
}

WeeklyContestSaveData WeeklyContestManager::CreateFreshWeekData(int64_t weekStart, int64_t botStart) {
  WeeklyContestSaveData record{.weekStartTimestamp = weekStart,
                               .botStartTimestamp = botStart > 0 ? botStart : weekStart};
  record.botUsers = GenerateRoster(record.userTier);
  return record;
}

std::vector<BotUserSaveData> WeeklyContestManager::GenerateRoster(int tier) {
  // The week number is the clock's and not the record's, so the roster belongs to the week now
  // running even when the record being closed is several weeks old.
  return WeeklyContestBotGenerator::GenerateBotsForWeek(CurrentIsoWeek(), Parameters::GetBotCount(), tier, _nicknames);
}

// Closes the recorded week and starts the one at weekStart. The order matters: the final board,
// the rank and the tier are worked out from the old roster and scores, and only then are those
// fields overwritten.
void WeeklyContestManager::HandleWeekTransition(int64_t weekStart) {
  if (_record.remoteConfigCache.empty())
    Parameters::InvalidateCache();
  else
    Parameters::SetCachedParameterFromRawJson(_record.remoteConfigCache);

  const std::vector<WeeklyContestUser> finalBoard = WeeklyContestBotGenerator::BuildLeaderboard(
      _record, _record.weekStartTimestamp + WEEK_SECONDS, GetPlayerName(), GetPlayerAvatarId());
  const int rank = finalBoard.empty() ? 0 : RankOfPlayer(finalBoard);
  // A board without a row for the player counts as last place, so 29 rows give rank 29. An empty
  // board gives 0.
  const int finalRank = rank > 0 ? rank : static_cast<int>(finalBoard.size());

  _record.hasPreviousWeekSnapshot = _record.userPreviousScore != 0;
  _record.previousWeekSnapshot = Freeze(finalBoard, finalRank, _record.isFirstOpenOfWeek);
  _state = WeeklyContestState::ACTIVE_WEEK;
  if (!_record.hasPreviousWeekSnapshot) {
    _record.hasUnseenWeekEnd = false;
  } else if (finalRank > Parameters::GetRewardedRankCount()) {
    // With the five default rewards, rank 6 lands here, while rank 5 still has a reward to claim.
    _record.hasUnseenWeekEnd = true;
  } else {
    // An unseen end left over from an earlier week would turn this reward into a result without a claim.
    _record.hasUnseenWeekEnd = false;
    _state = WeeklyContestState::PENDING_REWARD;
  }
  // The size is that of the old roster, so this has to come before GenerateRoster replaces it.
  _record.userTier =
      WeeklyContestBotGenerator::UpdateTier(_record.userTier, finalRank, static_cast<int>(_record.botUsers.size()));

  _record.weekStartTimestamp = weekStart;
  _record.botStartTimestamp = weekStart;
  _record.userPreviousScore = 0;
  _record.userScore = 0;
  _record.lastKnownRank = 0;
  _record.buttonLastKnownRank = 0;
  _record.isFirstOpenOfWeek = true;
  _record.botUsers = GenerateRoster(_record.userTier);
  Save();
}

void WeeklyContestManager::SyncWeeklyReservedNames() {
  if (_record.botUsers.empty()) return;
  BotNicknameService::Names names;
  for (const BotUserSaveData& bot : _record.botUsers) names.push_back(bot.userName);
  _nicknames.SetWeeklyReservedNames(names);
}

void WeeklyContestManager::SetWeeklyContestNotification() {
  if (!IsWeeklyContestActive()) return;
  // Four hours before Monday 00:00 is Sunday 20:00; from then on no reminder is scheduled for this
  // week.
  const DateTime due = DateTimeExtensions::GetStartOfNextMonday() - REMINDER_BEFORE_END;
  if (due <= DateTimeExtensions::Now()) return;
  EventReminder(REMINDER_ID_SUFFIX)
      .Schedule(fmt::format("🚨 {} 🥇", Localize("leaderboardAlmostFinishNotificationHeaderText")),
                fmt::format("{} 🏆", Localize("leaderboardAlmostFinishNotificationInfoText")), due);
}

void WeeklyContestManager::OnRemoteConfigFetchComplete() {
  if (_record.remoteConfigCache.empty())
    Parameters::SetCachedParameter();
  else
    Parameters::SetCachedParameterFromRawJson(_record.remoteConfigCache);
}

void WeeklyContestManager::OnLevelCompleted() {
  // With a starting level of 50, a stored level of 49 gives 50 <= 50 and adds nothing, while 50
  // gives 51 and counts. This is the same limit as in IsWeeklyContestActive.
  if (!Parameters::IsActive() || PlayerPrefsManager::GetInt(PLAYER_LEVEL) + 1 <= Parameters::GetStartingLevel()) return;
  if (_record.remoteConfigCache.empty()) _record.remoteConfigCache = Parameters::GetCurrentRawJson();
  // The sum is made in 64 bits and capped: 2147483640 plus 10 becomes 2147483647 instead of
  // overflowing.
  _record.userScore = static_cast<int>(
      std::min<int64_t>(int64_t{_record.userScore} + _levelWordCount, std::numeric_limits<int32_t>::max()));
  Save();
}

void WeeklyContestManager::OnWeekEnded() {
  const int64_t weekStart = GetCurrentWeekStartTimestamp();
  // Refresh may have closed the week already. A second transition would freeze the new week's
  // board over the old result and reset the new score.
  if (_record.weekStartTimestamp == weekStart) return;
  HandleWeekTransition(weekStart);
  SetWeeklyContestNotification();
}

void WeeklyContestManager::OnProfileEdited(const OnProfileEditEvent& event) {
  const std::string newName(Trim(event.currentProfileName));
  if (IsWeeklyContestActive() || _record.botUsers.empty() || newName.empty()) return;
  // The comparisons are exact: the untrimmed name is the one the board shows.
  const std::string& shownName = event.currentProfileName;
  // Holds the player's name and those of the bots that keep theirs. Each picked name joins it, so
  // that two bots renamed in one pass do not end up with the same one.
  BotNicknameService::NameSet exclusion{shownName};
  for (const BotUserSaveData& bot : _record.botUsers)
    if (bot.userName != shownName) exclusion.insert(bot.userName);
  SeededRandom random(static_cast<int32_t>(DateTimeExtensions::Now().Ticks()));
  bool renamed = false;
  for (BotUserSaveData& bot : _record.botUsers) {
    if (bot.userName != shownName) continue;
    bot.userName = _nicknames.PickReplacementName(exclusion, random);
    exclusion.insert(bot.userName);
    renamed = true;
  }
  if (!renamed) return;
  Save();
  SyncWeeklyReservedNames();
}

}  // namespace loramel
