/*
 * Keeps the scheduled notifications in a list that is mirrored in a JSON file. The constructor
 * loads the list, Schedule and Cancel change it in memory, and Update delivers what has come due
 * and then writes the file if anything changed. Update has to be called regularly, since nothing
 * is shown or reported without it; the destructor saves only what is still unsaved.
 */
#include "host/desktop/desktop_notifications.h"

#include "engine/base/wall_clock.h"
#include "host/desktop/state_file.h"

namespace loramel {
namespace {

using namespace std::chrono;

// Assigned identifiers lie between the game's fixed ones and those that the live events compute from dates.
constexpr int FIRST_ASSIGNED_ID = 1000;
// Any later and the game was closed or the computer asleep when it came due.
constexpr minutes MAX_LATENESS{1};

local_seconds LocalNow() {
  // Fire times are local wall-clock times without a zone, so now has to be shifted by the current
  // offset before the two can be compared.
  const WallClock::Instant now = WallClock::Get().UtcNow();
  return local_seconds(floor<seconds>(now).time_since_epoch() + WallClock::Get().UtcOffset(now));
}

// Moves a daily one to its next time after now. False for any other whose time has passed.
bool MoveToFuture(LocalNotification& notification, local_seconds now) {
  if (notification.fireTime > now) return true;
  // Due on Monday at 9:00 and looked at on Wednesday at 10:00, two whole days have passed, so
  // three are added and it moves to Thursday at 9:00. The extra day also moves one that is due
  // exactly now.
  if (notification.repeatsDaily) notification.fireTime += floor<days>(now - notification.fireTime) + days(1);
  return notification.repeatsDaily;
}

}  // namespace

DesktopNotifications::DesktopNotifications(const std::filesystem::path& dataFolder, Device& device, ServiceLink& link)
    : _file(dataFolder / "notifications.json"), _device(device), _link(link) {
  try {
    // Entries are added one at a time, so a fault in the third still leaves the first two in the
    // schedule.
    for (const Json& entry : ReadStateFile(_file).value("scheduled", Json::array())) {
      _scheduled.push_back({entry.at("id"), entry.at("title"), entry.at("text"),
                            local_seconds(seconds(entry.at("fireTime").get<uint32_t>())), entry.at("repeatsDaily")});
    }
  } catch (const Json::exception& error) {
    const std::string kept = _scheduled.empty()
                                 ? "the schedule starts empty"
                                 : fmt::format("only the {} before the fault are kept", _scheduled.size());
    _damage = fmt::format("{} is damaged, so {}: {}", _file.filename().string(), kept, error.what());
  }
}

int DesktopNotifications::Schedule(LocalNotification notification) {
  if (notification.id == 0) {
    // Zero asks for an identifier. The lowest free one is taken: with 1000 and 1001 in use, it is
    // 1002.
    notification.id = FIRST_ASSIGNED_ID;
    while (std::ranges::count(_scheduled, notification.id, &LocalNotification::id) > 0) ++notification.id;
  }
  // Replaces an earlier notification with the same identifier. That one goes even when the new
  // time has passed and nothing is stored in its place; the identifier is returned either way.
  Cancel(notification.id);
  if (MoveToFuture(notification, LocalNow())) {
    _scheduled.push_back(notification);
    _hasChanged = true;
  }
  return notification.id;
}

void DesktopNotifications::Cancel(int id) {
  _hasChanged |= std::erase_if(_scheduled, [id](const LocalNotification& other) { return other.id == id; }) > 0;
}

void DesktopNotifications::CancelAll() { _hasChanged |= !std::exchange(_scheduled, {}).empty(); }

void DesktopNotifications::Update() {
  // The exchange empties the text, so the damage is reported once.
  if (!_damage.empty()) ReportRecovered("notifications", std::exchange(_damage, {}));
  if (!_scheduled.empty()) DeliverDue(LocalNow());
  SaveChanges();
}

void DesktopNotifications::DeliverDue(local_seconds now) {
  for (LocalNotification& notification : _scheduled) {
    if (notification.fireTime > now) continue;
    // Has to be worked out before MoveToFuture changes the fire time. One due at 9:00:00 is still
    // shown at 9:01:00, but not at 9:01:01.
    const bool isFresh = now - notification.fireTime <= MAX_LATENESS;
    if (isFresh && !_isInForeground && IsPermitted()) _device.ShowNotification(notification.title, notification.text);
    // A daily one gets a time after now and so survives the erase below. Any other keeps its past
    // time and is removed, whether it was shown or not.
    MoveToFuture(notification, now);
    _hasChanged = true;
  }
  std::erase_if(_scheduled, [now](const LocalNotification& notification) { return notification.fireTime <= now; });
}

void DesktopNotifications::SaveChanges() {
  if (!std::exchange(_hasChanged, false)) return;
  Json entries = Json::array();
  for (const LocalNotification& notification : _scheduled) {
    // The keys and the unit, whole seconds of local time, have to match what the constructor
    // reads.
    entries.push_back({{"id", notification.id},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"fireTime", notification.fireTime.time_since_epoch().count()},
                       {"repeatsDaily", notification.repeatsDaily}});
  }
  WriteStateFile(_file, {{"scheduled", std::move(entries)}});
}

}  // namespace loramel
