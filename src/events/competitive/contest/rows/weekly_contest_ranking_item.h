#pragma once

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "events/competitive/contest/rows/weekly_contest_reward_item.h"
#include "events/competitive/contest/weekly_contest_save_data.h"

namespace loramel {

class MenuStateHandler;

// One row of a weekly-contest board: the rank (a medal for the first three), the avatar, the name, the points, a dot
// for a bot that is playing now, and what the rank pays. The player's own row stands out and opens the profile. Rows
// are reused from board to board, so showing one sets every part of it. Its template is "Leaderboard/RankingItem".
class WeeklyContestRankingItem final : public Component {
 public:
  static constexpr std::string_view TEMPLATE = "Leaderboard/RankingItem";

  explicit WeeklyContestRankingItem(Node& node);

  // `menuStateHandler` is the menu's, when the row lies on a menu page; the profile popup then holds the menu.
  void Initialize(const WeeklyContestUser& user, MenuStateHandler* menuStateHandler = nullptr);
  // The player renamed themselves: their name, and their present avatar.
  void SetPlayerUsername(std::string_view name);
  void ClaimRewardAnimation(Action onComplete);

  Node& GetHolderRectTransform() const { return *_view.holderRectTransform; }
  CanvasGroup& GetCanvasGroup() const { return *_view.canvasGroup; }

  bool IsPlayer() const { return _isPlayer; }
  int Rank() const { return _rank; }
  int Point() const { return _point; }
  const RewardInfo& Reward() const { return _view.rewardItem->Reward(); }
  bool HasReward() const { return _view.rewardItem->GetNode().IsActiveSelf(); }

 private:
  struct Parts : View {
    using View::View;
    Handle<CanvasGroup> canvasGroup = Bind("");
    Handle<Node> holderRectTransform = Bind("holder");
    Handle<Image> holderBackground = Bind("holder/background");
    Handle<Image> medalImage = Bind("medal");
    Handle<Image> rankBackground = Bind("rank");
    Handle<Text> rankText = Bind("rank/label");
    Handle<DevadButton> profileButton = Bind("profileButton");
    Handle<Image> avatarImage = Bind("profileButton/holder/avatar");
    Handle<Text> nameText = Bind("name");
    Handle<Image> pointsBackground = Bind("points");
    Handle<Text> pointsText = Bind("points/label");
    Handle<Node> onlineIndicator = Bind("online");
    Handle<WeeklyContestRewardItem> rewardItem = Attach<WeeklyContestRewardItem>("reward");
  };

  void ShowLook();
  void ShowRank();
  void ShowAvatar(int avatarId);
  void ShowReward();
  void OnProfileButtonClicked();

  const Parts _view;
  bool _isPlayer = false;
  int _rank = 0;
  int _point = 0;
  MenuStateHandler* _menuStateHandler = nullptr;
};

}  // namespace loramel
