#pragma once

#include "economy/schedule/level_event_service.h"
#include "host/notification_service.h"
#include "payloads/economy.h"
#include "support/platform_fixture.h"

namespace loramel {

// What the rules of a live event need, for a player at level 50 on Monday 2027-03-01 at 09:00.
class LiveEventFixture : public PlatformFixture {
 protected:
  LiveEventFixture() {
    Prefs::SetInt(PLAYER_LEVEL, 50);
    RegisterService<LevelEventService>();
    CompleteFetch();
  }

  void SkipHours(int hours) { clock.Advance(std::chrono::hours(hours)); }
  bool IsScheduled(int notificationId) const {
    return std::ranges::count(host.notifications->Scheduled(), notificationId, &LocalNotification::id) > 0;
  }

  std::vector<CurrencyIncreaseEvent>& grants = Record<CurrencyIncreaseEvent>();
};

}  // namespace loramel
