#pragma once

#include <string>

#include "engine/base/math.h"
#include "host/ad_info.h"

namespace loramel {

// Where the player asked for a rewarded video.
enum class RewardVideoSourceType { NONE, SHOP_COIN, SHOP_POPUP_COIN, CHEAT, EXTRA_WORDS, INGAME_REWARDED, SPINWHEEL };

struct BannerShownEvent {
  Rect bannerAreaRect;
};

struct BannerHideEvent {};

struct InterstitialDisplayedEvent {
  // How many the player has seen in all, this one included.
  int interstitialCount = 0;
};

struct RewardedVideoLoadedEvent {};
struct RewardedVideoDisplayedEvent {};
// Sent after the caller's reward action has run.
struct RewardedPrizeClaimEvent {};
struct RewardedVideoClosedEarlyEvent {};

// No video could be shown.
struct RewardedVideoFailEvent {
  // The text key of the message for the player.
  std::string infoKey;
};

struct OnAdRevenueEvent {
  int level = 0;
  AdInfo adInfo;
  // In US cents, this impression included.
  float totalRevenue = 0;
  // Of the last rewarded video, whatever this impression's format is.
  RewardVideoSourceType rewardVideoSourceType = RewardVideoSourceType::NONE;
};

// The analytics platform has finished starting, with or without success.
struct AnalyticsPlatformInitializedEvent {};

// Asks for the install's campaign to be reported. Sent whenever the main scene starts.
struct AttributionCampaignEvent {};

struct ProfileNameEditAnalyticsEvent {
  std::string currentProfileName;
};

struct SignInEvent {
  std::string id;
  std::string platform;
};

struct SignOutEvent {};

// The cloud copy has replaced the player's level, which is already stored. The collection counts its flowers anew.
struct PlayerLevelRestoredEvent {
  int level = 0;
};

// The game is to quit in order, as if its window had been closed.
struct QuitRequestedEvent {};

}  // namespace loramel
