#pragma once

#include "engine/base/signal.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

class WeeklyContestManager;

enum class WeeklyContestButtonState { NOT_INITIALIZED, DISABLED, ACTIVE, CLAIM, FINISHED };

// The parts that the leaderboard's button on the bottom bar adds to its icon.
struct WeeklyContestNavBottomButtonMonoProperties : View {
  using View::View;
  Handle<Node> rankHolder = Bind("rankHolder");
  Handle<Text> rankText = Bind("rankHolder/label");
  Handle<Node> warningIndicator = Bind("warningIndicator");
  Handle<Node> claimObject = Bind("claimObject");
  Handle<Node> wifiIcon = Bind("wifiIcon");
};

// The weekly contest on the bottom bar, where the remote value puts it instead of the home page's button: the
// player's place, a badge while last week's reward waits or its end is unseen, and "?" offline. Looking at the
// leaderboard page puts the badge away for the rest of the menu visit.
//
// Every refresh while the week runs counts as the player having seen the score, which makes the player a
// participant of the week.
class WeeklyContestNavBottomButton final : public Component {
 public:
  explicit WeeklyContestNavBottomButton(Node& node);

  // Once for the button's life; later calls change nothing.
  void Initialize();
  void UpdateButtonState();

  // The leaderboard page's actions.
  void OnMenuStart();
  void OnPageSelected();
  void OnReset();

  WeeklyContestButtonState GetState() const { return _state; }

 private:
  void OnLateUpdate(float) override;
  void OnDestroy() override { OnReset(); }

  void Subscribe();
  void ShowRank(bool isOnline, int rank);

  const WeeklyContestNavBottomButtonMonoProperties _properties;
  WeeklyContestManager* _contestManager = nullptr;
  Subscription _gameLoopSubscription;
  Subscription _weekEndSubscription;
  double _updateTime = 0;
  bool _refreshAtFrameEnd = false;
  bool _isInitialized = false;
  // The claim or warning badge has been seen on the leaderboard page during this menu visit.
  bool _badgeSeen = false;
  WeeklyContestButtonState _state = WeeklyContestButtonState::NOT_INITIALIZED;
};

}  // namespace loramel
