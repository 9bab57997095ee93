/*
 * Keeps the counts of launches, sessions and played days in the preferences. One Session object,
 * registered as a service, counts the launch when it is made and then follows pause, quit and
 * frame callbacks. Going to the background stores the time, and coming back compares it with the
 * game clock to decide whether a new session has begun. The static methods read the stored counts,
 * and only the first-of-day answer lives in the object itself.
 */
#include "core/clock/session_manager.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/game_loop.h"
#include "core/services/service_locator.h"
#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr int SECONDS_AWAY_FOR_NEW_SESSION = 1800;
constexpr double DAY_CHECK_INTERVAL_SECONDS = 10;
constexpr std::string_view FIRST_OPEN_PATTERN = "yyyy-MM-dd";

// Stores the day under the key and tells whether it is another than was there.
bool StoreDay(PlayerPrefKeys key, DateTime time) {
  const std::string day = DateTimeExtensions::GetDayString(time);
  if (PlayerPrefsManager::GetString(key) == day) return false;
  PlayerPrefsManager::SetString(key, day);
  return true;
}

// Parse gives nothing both for a wrong form and for a day that does not exist, so the second check
// only chooses the message. 2027-02-30 has the right form but is no day, while 2027/02/28 fails on
// the form.
DateTime ParseFirstOpenDate(const std::string& text) {
  if (const auto date = DateTime::Parse(text, FIRST_OPEN_PATTERN)) return *date;
  // Digits in the fields, and the dashes between them.
  const bool isWrittenSo = std::ranges::equal(text, FIRST_OPEN_PATTERN, [](char stored, char wanted) {
    return wanted == '-' ? stored == '-' : stored >= '0' && stored <= '9';
  });
  Fail("{} is no date: {}.", Quote(text),
       isWrittenSo ? "the calendar has no such day" : fmt::format("it is not written as {}", FIRST_OPEN_PATTERN));
}

std::optional<DateTime> FirstOpenDate() { return PlayerPrefsManager::Parse(FIRST_OPEN_DATE, ParseFirstOpenDate); }

void StoreBackgroundTime() {
  PlayerPrefsManager::SetString(LAST_BACKGROUND_TIME, std::to_string(DateTimeExtensions::Now().ToUnixTime()));
  // Written out at once, since a paused app can be ended by the system without another callback.
  PlayerPrefsManager::Flush();
}

class Session : public Owner {
 public:
  explicit Session(GameLoop& gameLoop) {
    PlayerPrefsManager::IncreaseInt(APP_OPEN_COUNT);
    // A save from before played days were counted has been played on one day at least.
    if (!PlayerPrefsManager::GetString(LAST_ACTIVE_DAY_DATE).empty())
      PlayerPrefsManager::SetDefault(PLAYED_DAY_COUNT, 1);
    // Settled once per launch and kept under a key of its own, so CheckDay, which stores the game
    // clock's day under another key, cannot change the answer.
    _isFirstOfDay = StoreDay(LAST_ACTIVE_DAY_DATE_NOTIFICATION, DateTime::DeviceNow());
    // A date that yields nothing is replaced by today, and the total day count then starts again
    // at 1.
    if (!FirstOpenDate()) {
      PlayerPrefsManager::SetString(FIRST_OPEN_DATE, DateTimeExtensions::Now().ToString(FIRST_OPEN_PATTERN));
    }
    // Has to follow the played-day default above. CheckDay stores LAST_ACTIVE_DAY_DATE, and with
    // that in place a new player would look like one with an older save.
    EnterForeground();

    gameLoop.SubscribeApplicationPause(*this, [this](bool paused) { OnPause(paused); });
    gameLoop.SubscribeApplicationQuit(*this, StoreBackgroundTime);
    // Catches a midnight that passes while the game stays open.
    gameLoop.Subscribe(*this, [this](float) {
      if (Time::Now() >= _nextDayCheckTime) CheckDay();
    });
  }

  bool IsFirstOfDay() const { return _isFirstOfDay; }

 private:
  void OnPause(bool paused) {
    // A resume counts only after a pause. One that arrives without it, such as at launch, would
    // repeat what the constructor has done.
    const bool wasInBackground = std::exchange(_isInBackground, paused);
    if (paused) {
      StoreBackgroundTime();
    } else if (wasInBackground) {
      EnterForeground();
    }
  }

  void EnterForeground() {
    const DateTime left = DateTimeExtensions::GetStored(LAST_BACKGROUND_TIME, DateTimeSaveFormat::UNIX);
    // Being away for 1799 seconds continues the session, and 1800 starts a new one. With no stored
    // time the earliest date is used, so the first launch counts as a session too.
    if (DateTimeExtensions::Now().ToUnixTime() - left.ToUnixTime() >= SECONDS_AWAY_FOR_NEW_SESSION) {
      PlayerPrefsManager::IncreaseInt(SESSION_COUNT);
    }
    CheckDay();
  }

  void CheckDay() {
    _nextDayCheckTime = Time::Now() + DAY_CHECK_INTERVAL_SECONDS;
    if (StoreDay(LAST_ACTIVE_DAY_DATE, DateTimeExtensions::Now())) PlayerPrefsManager::IncreaseInt(PLAYED_DAY_COUNT);
  }

  bool _isFirstOfDay = false;
  bool _isInBackground = false;
  double _nextDayCheckTime = 0;
};

}  // namespace

void SessionManager::Initialize(GameLoop& gameLoop) {
  // The registered Session marks that this launch has been counted, so a second call finds it and
  // adds nothing.
  if (!FindService<Session>()) RegisterService<Session>(gameLoop);
}

int SessionManager::SessionCount() { return PlayerPrefsManager::GetInt(SESSION_COUNT); }
int SessionManager::PlayedDayCount() { return PlayerPrefsManager::GetInt(PLAYED_DAY_COUNT); }

int SessionManager::TotalDayCount() {
  const DateTime today = DateTimeExtensions::Today();
  // First opened on 1 March, 3 March is two days later and gives 3. The lower limit of 1 holds
  // when the clock stands before the first launch, and a missing date counts as today.
  return std::max((today - FirstOpenDate().value_or(today)).Days() + 1, 1);
}

bool SessionManager::IsCurrentDayFirstSession() {
  // Before Initialize there is no Session, and the answer is false.
  const Session* session = FindService<Session>();
  return session && session->IsFirstOfDay();
}

}  // namespace loramel
