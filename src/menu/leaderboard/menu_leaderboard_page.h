#pragma once

#include "events/competitive/contest/rows/weekly_contest_leaderboard.h"
#include "menu/pager/menu_page.h"

namespace loramel {

// The weekly contest as a page of the menu, in the last slot while the contest keeps its button on the bottom bar.
// It shows the same board as the contest panel. Below the contest's starting level, with the contest switched off or
// without a network it shows why instead, and it notices within a second when the network comes back.
class MenuLeaderboardPage final : public IMenuPage {
 public:
  static constexpr float BOTTOM_AREA_Y = 40;
  static constexpr float BOTTOM_AREA_TOP_OFFSET = 300;
  static constexpr float LOADING_TURN_SECONDS = 1;

  explicit MenuLeaderboardPage(Node& node);

  bool IsOnOffer() const override;
  void OnPageSelected() override;
  void OnMenuStart(bool levelEnd, GameMode gameMode) override;
  void OnReset() override;
  void SetScrollRectStatus(bool status) override;
  void SetPagesButtonsStatus(bool status) override;
  void ActivatePage() override;
  void DeactivatePage() override;

  bool IsShowingBoard() const { return _view.openPage->IsActiveSelf(); }
  bool IsNoConnection() const { return _isNoConnection; }
  WeeklyContestLeaderboard& Board() const { return *_view.leaderboard; }

 private:
  struct MenuLeaderboardPageView : View {
    using View::View;
    Handle<Node> lockedPage = Bind("lockedPage");
    Handle<Node> openPage = Bind("openPage");
    Handle<Node> lockedHolder = Bind("lockedHolder");
    Handle<Node> noConnectionHolder = Bind("noConnectionHolder");
    Handle<Node> loadingHolder = Bind("loadingHolder");
    Handle<Text> lockedText = Bind("lockedText");
    Handle<Node> loadingIcon = Bind("loadingIcon");
    Handle<WeeklyContestLeaderboard> leaderboard = Attach<WeeklyContestLeaderboard>("leaderboard");
  };

  void OnInitialize() override;
  void OnUpdate(float deltaTime) override;
  bool IsContestOpen() const;
  // Which of the board and the three reasons for its absence shows.
  void SetPageTypeProperties();
  void RefreshLeaderboard();
  void ShowLoading();
  void Subscribe();
  void Unsubscribe();
  void OnWeekEnded();

  MenuLeaderboardPageView _view;
  bool _isNoConnection = false;
  bool _isLoading = false;
  float _clock = 0;
  float _nextConnectionCheck = 0;
  // The week's end and profile edits, which are heard only while the page holds its slot.
  Scope _subscriptions;
};

}  // namespace loramel
