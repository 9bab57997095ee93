#pragma once

#include "engine/base/signal.h"
#include "events/shared/event_button_animations.h"
#include "events/shared/menu_event_button.h"

namespace loramel {

class WeeklyContestManager;

// The little balloon that tells the player's better place after a gain. It stays long enough to read, then goes.
class WeeklyContestButtonBalloonController final : public Component {
 public:
  explicit WeeklyContestButtonBalloonController(Node& node);

  void Initialize(std::string_view text);
  void Open();
  void Close();

 private:
  Handle<Text> _rankText;
  Tween _motion;
};

// The parts of the template "Events/WeeklyContestButton".
struct WeeklyContestButtonMonoProperties : MenuCollectibleHolderProperties {
  explicit WeeklyContestButtonMonoProperties(Node& node) : MenuCollectibleHolderProperties(node) {}

  Handle<Image> buttonBackground = Bind("background");
  Handle<Text> rankText = Bind("rankTag/label");
  Handle<Text> claimTableText = Bind("claimTable/label");
  Handle<Node> warningIndicator = Bind("warningIndicator");
  Handle<Node> wifiIcon = Bind("wifiIcon");
  Handle<WeeklyContestButtonBalloonController> weeklyContestButtonBalloonController =
      Attach<WeeklyContestButtonBalloonController>("rankUpBalloon");
  Handle<Node> sparkParticle = Bind("sparkParticle");
};

// The weekly contest's button on the home page: the player's place on this week's board over a countdown to Monday.
// After a level it shows the points won, and a better place in a balloon. It asks for a claim while last week's
// reward waits, and says the week is over while a week that paid nothing has not been looked at.
//
// The place it shows is the one it last stored, so bots that overtake the player between levels do not make it
// flicker. Offline it shows "?" and keeps to the plain look.
class WeeklyContestButton final : public MenuEventButton {
 public:
  // Opens the leaderboard panel; `onClosed` is to run when it closes. The screens supply it.
  using PanelOpener = std::function<void(Action onClosed)>;
  static void SetPanelOpener(PanelOpener opener);

  explicit WeeklyContestButton(Node& node);

  void Initialize() override;
  void OnLevelEnd() override;
  void OnClicked(const MenuEventButtonHost& host) override;
  void AppearButton() override;
  void SetParticleAllowed(bool allowed) override;
  bool HasGain() const override;
  void ItemGainAnimation() override;

  // Hides the button when the contest is not for the player now, or readies it to appear.
  void SetButtonActiveStatus();
  void UpdateButtonState(bool isSessionStart);

 private:
  void OnLateUpdate(float) override;

  bool IsEligible() const;
  void Subscribe();
  void Unsubscribe();
  void ShowClaimLook(bool isOnline);
  void ShowFinishedLook(bool isOnline);
  void ShowActiveLook(bool isOnline, bool isSessionStart);
  void OpenRankUpBalloon();

  const WeeklyContestButtonMonoProperties _properties;
  EventButtonAnimations _animations;
  WeeklyContestManager& _contestManager;
  Subscription _gameLoopSubscription;
  std::vector<Subscription> _eventSubscriptions;
  double _updateTime = 0;
  bool _refreshAtFrameEnd = false;
  bool _isAppearedNew = false;
  bool _isOnMenu = true;
  bool _isParticleAllowed = true;
  // The claim look's shine runs on; it is not restarted at every refresh.
  bool _isClaimLookShown = false;
};

}  // namespace loramel
