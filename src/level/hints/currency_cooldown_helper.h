#pragma once

#include "core/clock/date_time.h"
#include "payloads/reward_info.h"

namespace loramel {

// The window in which one of the two hints costs half its price. It holds still between two readings, so a discount
// that is granted during a level applies from the next one.
class CurrencyCooldownHelper {
 public:
  // HINT or SECOND_HINT.
  explicit CurrencyCooldownHelper(ItemType itemType);

  // Reads the stored window.
  void Initialize();
  // The same for a board that is about to show the countdown: minutes that were granted elsewhere start to run now,
  // and a window that is over is forgotten.
  void StartWaitingWindow();
  // Removes this window from the stored settings, unless a new one has taken its place.
  void ForgetEndedWindow() const;

  bool IsCooldownActive() const;
  TimeSpan GetRemaining() const;
  int GetPrice(int fullPrice) const { return IsCooldownActive() ? fullPrice / 2 : fullPrice; }

 private:
  ItemType _discountType;
  DateTime _cooldownEndTime;
};

}  // namespace loramel
