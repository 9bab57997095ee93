#pragma once

#include <optional>
#include <string>

#include "core/modules/submodule.h"
#include "core/pools/game_object_pool.h"
#include "events/competitive/versus/banner/versus_notification_view.h"

namespace loramel {

struct VersusNotificationSubmoduleProperties {
  // The template of the notice.
  std::string prefab = "Versus/InLevelNotification";
  // The level screen's safe area.
  Handle<Node> parent;
};

// Keeps a player in a level aware of a running duel: a notice slides in from the top when only a few minutes are
// left, when the time is up, and when the connection drops, since words found offline do not count. Each stays 2 s.
//
// It listens to the duel's tick, and only while the level is idle (`isActive`); a moment missed while a popup is open
// is not made up for. A notice never interrupts another. The minutes-left and time-up notices come once per match,
// the no-internet one again only after the device was seen online.
class VersusNotificationSubmodule final : public Submodule {
 public:
  static constexpr float DISPLAY_SECONDS = 2;
  static constexpr std::string_view MINUTES_REMAINING_KEY = "wordDuelInGameNotifFiveMinutesLeftText";
  static constexpr std::string_view TIME_UP_KEY = "wordDuelInGameNotifTimesUpText";
  static constexpr std::string_view NO_INTERNET_TITLE_KEY = "wordDuelInGameNotifNoInternetText";
  static constexpr std::string_view NO_INTERNET_SUBTITLE_KEY = "wordDuelInGameNotifNoInternetSubText";

  explicit VersusNotificationSubmodule(VersusNotificationSubmoduleProperties properties);

  bool IsShown() const { return _isShown; }

 protected:
  void OnReset() override;
  void OnDestroy() override;

 private:
  void OnTimeChange();
  void OnFinish();
  // Whether it showed the no-internet notice.
  bool CheckConnectivity();
  void Show(const VersusNotificationConfig& config);
  void Hide();
  void PutAway();

  Handle<Node> _parent;
  GameObjectPool<VersusNotificationView> _pool;
  Handle<VersusNotificationView> _activeView;
  Tween _autoDismissSequence;
  bool _isShown = false;
  bool _hadFirstTick = false;
  bool _wasOnline = false;
  bool _offlineNotified = false;
  bool _wasMatchRunning = false;
  // 0 at first, so that the first tick cannot cross the warning.
  double _prevRemainingSeconds = 0;
};

}  // namespace loramel
