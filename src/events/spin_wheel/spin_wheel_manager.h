#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "events/shared/event_reminder.h"
#include "events/spin_wheel/spin_wheel_parameters.h"

namespace loramel {

// The rules of the spin wheel: who may use it, and how many spins are left today. The free ones go first; each of the
// others costs a video. Spins that are left at midnight are gone, and new remote counts apply from the next day.
class SpinWheelManager : public Owner {
 public:
  // Refills the spins if a new day has begun.
  SpinWheelManager();

  // From its level on. The forced opening lets everybody in from their second day, even while the wheel is switched
  // off. Never while its remote value is malformed.
  bool IsSpinWheelAvailable() const;
  // The popup is pushed once a day, unless the player has opened it already.
  bool CheckSpinWheelPopupAppear() const;

  bool CheckSpinWheelResetStatus() const;
  // Does nothing on the day of the last refill.
  void ResetSpinWheel();

  // Only while the wheel is available.
  const SpinWheelParameters& GetParameters() const { return _parameters.value(); }
  int GetRemainingCount() const;
  bool IsFreeSpinAvailable() const;
  // The day's last spin calls off this evening's reminder.
  void UseSpin(bool isFreeSpin);

  // For tomorrow evening.
  void SetSpinWheelNotification() const;

 private:
  void GetSpinWheelRemoteConfig();

  std::optional<SpinWheelParameters> _parameters;
  bool _isForceOpenActive = false;
  EventReminder _reminder;
};

}  // namespace loramel
