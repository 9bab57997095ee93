#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/clock/date_time.h"
#include "core/remote/json_object.h"
#include "engine/base/owner.h"
#include "events/competitive/versus/versus_bot_data.h"
#include "events/competitive/versus/versus_bot_score_provider.h"
#include "payloads/game_modes.h"
#include "payloads/reward_info.h"

namespace loramel {

class BotNicknameService;
class ConnectivityService;

// The word duel: a timed match against one generated opponent. Every word that the player finds in a main level
// during the match is a point, counted when the level is completed online; the opponent's score follows from its seed,
// its tier and the time gone. When the time is over the higher score wins, and the opponent takes a tie.
//
// Everything about a match lives in stored settings, so it survives a restart, and it keeps the remote parameters
// with which it was joined until it is cleared. A win lowers the tier number (a stronger opponent next time) and a
// loss raises it, except after the first match ever. The game clock's tick drives the match once a second; the
// screens only ask questions and call the operations below.
class VersusEventManager : public Owner {
 public:
  static constexpr int MATCH_DURATION_MINUTES = 30;
  static constexpr int DEFAULT_WARNING_MINUTES = 5;
  static constexpr int DEFAULT_MIN_LEVEL = 20;
  static constexpr std::string_view DEFAULT_REWARD = "c|50";
  static constexpr int DEFAULT_TIER = 5;
  static constexpr int MIN_TIER = 1;
  static constexpr int MAX_TIER = 10;
  static constexpr int TIER_STEP = 1;
  static constexpr int DEFAULT_WORDS_PER_LEVEL_MIN = 8;
  static constexpr int DEFAULT_WORDS_PER_LEVEL_MAX = 11;
  static constexpr int DEFAULT_BEST_TIER_MIN_SEC = 70;
  static constexpr int DEFAULT_BEST_TIER_MAX_SEC = 90;
  static constexpr int DEFAULT_WORST_TIER_MIN_SEC = 150;
  static constexpr int DEFAULT_WORST_TIER_MAX_SEC = 190;
  static constexpr int DEFAULT_FIRST_BOT_MIN_SEC = 150;
  static constexpr int DEFAULT_FIRST_BOT_MAX_SEC = 190;
  static constexpr int TIEBREAKER_BONUS_MIN = 1;
  static constexpr int TIEBREAKER_BONUS_MAX = 10;
  // Stored matches recompute their tie bonus from it, so it may never change.
  static constexpr int32_t TIEBREAKER_SEED_SALT = 0x2F6B1C3D;

  // Takes the bus, the connectivity test and the nickname service from the registry.
  VersusEventManager();
  ~VersusEventManager();

  // The remote switch is exactly 1.
  bool IsEventEnabledFromRemoteConfig() const;
  // Switched on, and the player has reached its level.
  bool IsEventAvailable() const;

  // Starts a new match against a new opponent, with the remote parameters of this moment.
  void JoinMatch();
  void ContinueMatch() { JoinMatch(); }
  // The time runs from now. The invitation calls it again when its show is over, so that the whole length counts.
  void StartMatchTimer();
  // Moves the tier, once per match, and forgets the match.
  void EndAndClearMatch();
  // Grants the winner's reward, then ends the match. Without a match it does nothing.
  void ClaimReward();

  // Joined and not yet cleared, whether the time is over or not.
  bool HasMatch() const;
  bool IsMatchRunning() const;
  bool IsMatchTimeEnded() const;
  // The earliest date when there is no match.
  DateTime GetMatchEndTime() const;
  // Negative once the time is over.
  TimeSpan GetTimeRemaining() const;
  int GetMatchDurationMinutes() const;
  // The minutes-left banner comes at this point; never when it is 0.
  int GetWarningMinutes() const;

  int GetUserScore() const;
  // Once the time is over it never equals the player's score.
  int GetBotScore() const;
  std::optional<VersusBotData> GetCurrentBot() const;
  // A tie counts as a win only while the time runs; after that the tie rule has settled it.
  bool DidUserWin() const;

  // What the progress popup showed last, from where its bars move next.
  int GetLastSeenUserScore() const;
  int GetLastSeenBotScore() const;
  void UpdateLastSeenScores();
  void ResetLastSeenScores();
  // The in-level banners may show again.
  void ResetBannerGuards();

  // From 1 (the strongest opponents) to 10; a player who never finished a match is at 5.
  int GetPlayerTier() const;
  void SetPlayerTier(int tier);
  void ApplyResultToTier();

  void SkipInviteForToday();
  bool IsInviteSkippedToday() const;
  void MarkInvitePushShownToday();
  bool IsInvitePushShownToday() const;
  // The invitation comes once a day, online, while no match is stored.
  bool IsInvitePushAvailable() const;
  // The time is over and the device is online.
  bool IsResultPushAvailable() const;
  bool IsStandingsPushAvailable() const { return IsMatchRunning(); }

  RewardInfo GetRewardInfo() const;
  Rewards GetRewardItems() const;
  VersusBotScoreConfig GetBotScoreConfig() const;
  // From 1 to 10, the same for every call with the seed.
  static int GetTiebreakerBonus(int matchSeed);

  // For tests and the debug panel. Null keeps the present one.
  void SetBotScoreProvider(std::unique_ptr<IVersusBotScoreProvider> provider);

 private:
  void LoadParameters();
  void SetParameters(const std::string& text);
  int ReadInt(std::string_view name, int fallback) const;
  std::string ReadText(std::string_view name, std::string_view fallback) const;
  void ReportParameterFault(std::string_view fault) const;
  bool IsOnline() const;

  void OnWordFound(GameMode mode);
  void OnLevelCompleted(int unfoundWordCount);
  void OnFinishTick();
  void AddPendingWords(int extra);

  ConnectivityService& _connectivityService;
  BotNicknameService& _nickService;
  std::unique_ptr<IVersusBotScoreProvider> _botScoreProvider;
  // Null until the remote values are first read: every parameter then takes its fallback, so the duel is off.
  JsonObjectPtr _remoteDict;
  mutable bool _isFaultReported = false;

  // Parsed once from the stored texts, and again when those change behind our back.
  mutable std::optional<std::string> _endTimeText;
  mutable DateTime _cachedEndTime;
  mutable std::optional<std::string> _botText;
  mutable std::optional<VersusBotData> _cachedBot;
};

}  // namespace loramel
