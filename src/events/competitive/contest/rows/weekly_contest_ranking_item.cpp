/*
 * Shows one entry of the contest board in a reusable row and handles taps on the player's own.
 * Initialize copies what the row keeps from the user record, and the Show helpers then draw from
 * those fields. The prize is looked up here from the rank rather than carried in the record, and
 * the reward item that receives it also plays its claim.
 */
#include "events/competitive/contest/rows/weekly_contest_ranking_item.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"
#include "menu/menu_state_handler.h"
#include "popups/profile/profile_edit_name_popup.h"
#include "popups/profile/profile_edit_popup.h"

namespace loramel {
namespace {

constexpr int MEDAL_COUNT = 3;
constexpr std::string_view MEDALS[MEDAL_COUNT] = {"leaderboard/medal_1", "leaderboard/medal_2", "leaderboard/medal_3"};

struct RowLook {
  std::string_view holder;
  std::string_view rank;
  Color points;
  Color pointsEdge;
  Color name;
  Color nameEdge;
};

// The player's row is a raised blue plate with white lettering; the others are paper with ink.
const RowLook PLAYER_LOOK{.holder = "ui/plate_blue",
                          .rank = "ui/round_gold",
                          .points = Color::FromRgb(0x2855A8),
                          .pointsEdge = Color::FromRgb(0x1B3D7F),
                          .name = Color::WHITE,
                          .nameEdge = Color::FromRgb(0x2855A8)};
const RowLook BOT_LOOK{.holder = "ui/plate_paper",
                       .rank = "ui/round_paper",
                       .points = Color::FromRgb(0xE39B1C),
                       .pointsEdge = Color::FromRgb(0xA8630C),
                       .name = Color::FromRgb(0x3B2F22),
                       .nameEdge = Color::CLEAR};

}  // namespace

WeeklyContestRankingItem::WeeklyContestRankingItem(Node& node) : Component(node), _view(node) {
  _view.profileButton->AddListener(*this, &WeeklyContestRankingItem::OnProfileButtonClicked);
}

void WeeklyContestRankingItem::Initialize(const WeeklyContestUser& user, MenuStateHandler* menuStateHandler) {
  _isPlayer = user.isPlayer;
  _menuStateHandler = menuStateHandler;
  _rank = user.rank;
  _point = user.point;

  // These helpers read _isPlayer and _rank, so the fields have to be set before them.
  ShowLook();
  ShowRank();
  ShowAvatar(user.avatarId);
  _view.nameText->SetText(user.userName);
  _view.pointsText->SetNumber(user.point);
  // Set both ways each time, because a reused row may have shown the other kind of user before.
  _view.profileButton->SetInteractable(_isPlayer);
  _view.profileButton->SetAnimationDisabled(!_isPlayer);
  // The player's record is marked online too, so the flag alone would light the dot on their own
  // row.
  _view.onlineIndicator->SetActive(!_isPlayer && user.isOnline);
  ShowReward();
}

// Expects a row last initialized as the player's, since ShowAvatar goes by that flag. The avatar
// comes from the saved preference, not from the record the row was filled with.
void WeeklyContestRankingItem::SetPlayerUsername(std::string_view name) {
  _view.nameText->SetText(name);
  ShowAvatar(PlayerPrefsManager::GetInt(PlayerPrefKeys::CURRENT_PROFILE_PICTURE_INDEX));
}

void WeeklyContestRankingItem::ClaimRewardAnimation(Action onComplete) {
  WeeklyContestRewardItem& reward = *_view.rewardItem;
  if (reward.IsGiftBox()) return reward.GiftBoxClaimAnimation(std::move(onComplete));
  reward.SingleItemClaimAnimation(0, std::move(onComplete));
}

void WeeklyContestRankingItem::ShowLook() {
  const RowLook& look = _isPlayer ? PLAYER_LOOK : BOT_LOOK;
  _view.holderBackground->SetSprite(look.holder);
  _view.rankBackground->SetSprite(look.rank);
  _view.pointsBackground->SetColor(look.points);
  _view.pointsText->SetEdgeColor(look.pointsEdge);
  _view.nameText->SetColor(look.name);
  _view.nameText->SetEdgeColor(look.nameEdge);
}

void WeeklyContestRankingItem::ShowRank() {
  // Rank 3 takes MEDALS[2]; rank 4 shows its number instead, and so would 0, which the lower bound
  // keeps away from the array.
  const bool hasMedal = _rank >= 1 && _rank <= MEDAL_COUNT;
  _view.medalImage->GetNode().SetActive(hasMedal);
  _view.rankBackground->GetNode().SetActive(!hasMedal);
  if (hasMedal) {
    _view.medalImage->SetSprite(MEDALS[_rank - 1]);
    // Takes the size of the current sprite, so it has to follow SetSprite.
    _view.medalImage->SetNativeSize();
  } else {
    _view.rankText->SetNumber(_rank);
  }
}

void WeeklyContestRankingItem::ShowAvatar(int avatarId) {
  const auto& avatars = Service<ProfileAvatarManager>();
  // A bot never wears the account's own picture, whatever its id.
  if (SpritePtr sprite = _isPlayer ? avatars.GetProfilePictureAvatar(avatarId) : avatars.GetBotAvatar(avatarId)) {
    // When no sprite is found, the image keeps what it showed before.
    _view.avatarImage->SetSprite(std::move(sprite));
  }
}

void WeeklyContestRankingItem::ShowReward() {
  RewardInfo reward;
  if (_rank >= 1 && _rank <= WeeklyContestRemoteConfigParameter::GetRewardedRankCount()) {
    // Shown, not granted: the claim pays through the contest.
    if (auto paid = WeeklyContestRemoteConfigParameter::GetRewardInfo(_rank)) reward.rewards = std::move(paid->rewards);
  }
  // Called for unpaid ranks too: the empty list hides the reward item, where skipping the call
  // would leave an earlier rank's prize on a reused row.
  _view.rewardItem->Initialize(reward, _rank);
}

void WeeklyContestRankingItem::OnProfileButtonClicked() {
  if (!_isPlayer) return;
  Action backToIdle = _menuStateHandler ? _menuStateHandler->BeginPopup() : Action();
  // Shared by both callbacks, which can run after this function has returned.
  auto nameEdited = std::make_shared<bool>(false);
  const auto editName = [backToIdle, nameEdited] {
    *nameEdited = true;
    OpenPopup<ProfileEditNamePopup>({}, backToIdle);
  };
  OpenPopup<ProfileEditPopup>({.OnEditNameButtonClicked = editName}, [backToIdle, nameEdited] {
    // Once the name editor has been opened from here, its own close releases the menu, so this one
    // must not do it early.
    if (!*nameEdited) Invoke(backToIdle);
  });
}

}  // namespace loramel
