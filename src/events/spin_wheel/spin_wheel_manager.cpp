/*
 * Keeps the daily spin counts in the player prefs and decides from remote values and stored days
 * whether the wheel is open. Construction reads the remote values and then refills the counts if
 * the stored day is not today; UseSpin counts them down from there. A refill on an available wheel
 * also schedules a reminder for the next evening, which is cancelled if that day's spins are used
 * up. While the parameters are empty, the wheel is unavailable and no refill takes place.
 */
#include "events/spin_wheel/spin_wheel_manager.h"

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "economy/schedule/level_event_service.h"
#include "events/shared/event_day.h"
#include "events/shared/event_parameters.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr int REMINDER_ID_SUFFIX = 101;
constexpr int REMINDER_HOUR = 20;
constexpr int FORCE_DAY_NOT_SET = -1;

// Grows with the date, so days compare as plain ints: 31 December 2024 gives 2024366 and 1 January
// 2025 gives 2025001.
int GetValueOfDay(DateTime date) { return date.Year() * 1000 + date.DayOfYear(); }

void HandleForceOpenDate() {
  // A day that has been stored is kept, so later starts do not push the opening further away.
  if (PlayerPrefsManager::GetInt(SPINWHEEL_FORCE_ACTIVE_DAY) != FORCE_DAY_NOT_SET) return;
  PlayerPrefsManager::SetInt(SPINWHEEL_FORCE_ACTIVE_DAY, GetValueOfDay(DateTimeExtensions::Today().AddDays(1)));
}

bool ForceOpenControl() {
  return GetValueOfDay(DateTimeExtensions::Today()) >= PlayerPrefsManager::GetInt(SPINWHEEL_FORCE_ACTIVE_DAY);
}

DateTime ThisEvening() { return DateTime::DeviceNow().Date().AddHours(REMINDER_HOUR); }

}  // namespace

SpinWheelManager::SpinWheelManager() : _reminder(REMINDER_ID_SUFFIX) {
  SubscribeToRemoteConfig(*this, &SpinWheelManager::GetSpinWheelRemoteConfig);
  // Must come before the refill, whose reminder asks whether the wheel is available: with the day
  // still at -1, ForceOpenControl would let any date pass.
  HandleForceOpenDate();
  GetSpinWheelRemoteConfig();
  ResetSpinWheel();
}

bool SpinWheelManager::IsSpinWheelAvailable() const {
  if (!_parameters) return false;
  return (_parameters->isActive && Service<LevelEventService>().HasPlayerReached(LevelEvent::SPINWHEEL)) ||
         (_isForceOpenActive && ForceOpenControl());
}

bool SpinWheelManager::CheckSpinWheelPopupAppear() const {
  return IsSpinWheelAvailable() && !PlayerPrefsManager::GetBool(SPINWHEEL_PUSH_POPUP);
}

bool SpinWheelManager::CheckSpinWheelResetStatus() const { return !IsStoredDayToday(SPINWHEEL_LAST_ACTIVE_DAY); }

void SpinWheelManager::ResetSpinWheel() {
  // Without parameters the day is not marked as refilled, so a later call can still do it.
  if (!_parameters || !CheckSpinWheelResetStatus()) return;
  StoreToday(SPINWHEEL_LAST_ACTIVE_DAY);
  PlayerPrefsManager::SetInt(FREE_SPIN_COUNT, _parameters->freeSpinCount);
  PlayerPrefsManager::SetInt(AD_SPIN_COUNT, _parameters->adSpinCount);
  PlayerPrefsManager::SetBool(SPINWHEEL_PUSH_POPUP, false);
  SetSpinWheelNotification();
}

int SpinWheelManager::GetRemainingCount() const {
  return SpinWheelParameters::SpinCountSum(PlayerPrefsManager::GetInt(FREE_SPIN_COUNT),
                                           PlayerPrefsManager::GetInt(AD_SPIN_COUNT));
}

bool SpinWheelManager::IsFreeSpinAvailable() const { return PlayerPrefsManager::GetInt(FREE_SPIN_COUNT) > 0; }

void SpinWheelManager::UseSpin(bool isFreeSpin) {
  const PlayerPrefKeys counter = isFreeSpin ? FREE_SPIN_COUNT : AD_SPIN_COUNT;
  if (PlayerPrefsManager::GetInt(counter) > 0) PlayerPrefsManager::DecreaseInt(counter);
  // This evening's reminder dates from yesterday's refill. The one that today's refill set for
  // tomorrow stays.
  if (GetRemainingCount() == 0) _reminder.Cancel(ThisEvening());
}

void SpinWheelManager::SetSpinWheelNotification() const {
  if (!IsSpinWheelAvailable()) return;
  _reminder.Schedule(fmt::format("🌟 {} 🌼", Localize("spinWheelReadyHeaderText")),
                     fmt::format("{} 🌸 🎁", Localize("spinWheelReadInfoText")), ThisEvening().AddDays(1));
}

void SpinWheelManager::GetSpinWheelRemoteConfig() {
  _isForceOpenActive = Remote(RC::spinwheel_open_logic_ab_parameter_v2)->IntValue() == 1;
  _parameters = ParseEventParameters(RC::spinwheel_parameter, SpinWheelParameters::Parse);
  if (!_parameters) return;
  PlayerPrefsManager::SetDefault(FREE_SPIN_COUNT, _parameters->freeSpinCount);
  PlayerPrefsManager::SetDefault(AD_SPIN_COUNT, _parameters->adSpinCount);
}

}  // namespace loramel
