/*
 * Publishes the launcher shortcuts and translates the one that started the game back into a
 * target. Publishing runs as a routine that waits for the scene and the focus to settle, and a
 * stored content key keeps it from being repeated.
 */
#include "platform/application_shortcuts.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/game_loop.h"
#include "core/services/service_locator.h"
#include "core/version.h"
#include "engine/base/time.h"
#include "host/host.h"
#include "host/launcher.h"

namespace loramel {
namespace {

constexpr float PUSH_DELAY_AFTER_SCENE_LOAD = 10;
constexpr float STABLE_FOCUS_SECONDS = 3;
// Change it to have everybody's shortcuts published again.
constexpr const char* CONTENT_KEY_SUFFIX = "|nv2";

// The id is all that comes back from the launcher, so it must stay unique and keep its target.
struct Entry {
  const char* id;
  const char* titleKey;
  const char* subtitleKey;
  const char* icon;
  ShortcutTarget target;
};

constexpr Entry SHORTCUTS[] = {
    {"2", "shortcutDailyPlayText", "shortcutDailyPlaySubText", "icons/timer", ShortcutTarget::DAILY},
    {"1", "shortcutPlayText", "shortcutPlaySubText", "icons/star", ShortcutTarget::LEVEL},
    {"3", "shortcutDontLeaveText", "shortcutDontLeaveSubText", "icons/gift_plum", ShortcutTarget::NONE},
};

// Turns an exception into false, so that the routine can stop before it stores the key.
bool Publish(const Entry& entry) {
  try {
    Host::Get().launcher->AddShortcut(
        {entry.id, Localize(entry.titleKey), Localize(entry.subtitleKey), fmt::format("pictures/{}.png", entry.icon)});
    return true;
  } catch (const std::exception& error) {
    ReportRecovered("shortcuts", error.what());
    return false;
  }
}

}  // namespace

ShortcutTarget ApplicationShortcuts::ConsumePendingShortcut() {
  const std::string id = Host::Get().launcher->TakeLaunchShortcut();
  for (const Entry& entry : SHORTCUTS) {
    if (id == entry.id) return entry.target;
  }
  return ShortcutTarget::NONE;
}

void ApplicationShortcuts::PushShortcuts() {
  const std::string key =
      fmt::format("{}|{}{}", GameVersion(), DevadLocalization::GetLanguageCode(), CONTENT_KEY_SUFFIX);
  // A new version, another language or a changed suffix gives a different key, and so a new round
  // of publishing.
  if (PlayerPrefsManager::GetString(PlayerPrefKeys::LAST_PUSHED_SHORTCUTS_CONTENT) == key) return;
  Service<GameLoop>().SubscribeApplicationFocusIn(*this, [this] { _hasFocus = true; });
  Service<GameLoop>().SubscribeApplicationFocusOut(*this, [this] { _hasFocus = false; });
  StartRoutine(*this, PushShortcutsRoutine(key));
}

// The key is taken by value: the routine goes on after `PushShortcuts` has returned, when a
// reference to its local would dangle.
Routine ApplicationShortcuts::PushShortcutsRoutine(std::string contentKey) {
  co_await Seconds(PUSH_DELAY_AFTER_SCENE_LOAD);
  co_await WaitForStableFocus();
  for (const Entry& entry : SHORTCUTS) {
    // The key stays as it was, so the next start tries again.
    if (!Publish(entry)) co_return;
    co_await NextFrame();
  }
  PlayerPrefsManager::SetString(PlayerPrefKeys::LAST_PUSHED_SHORTCUTS_CONTENT, contentKey);
}

Routine ApplicationShortcuts::WaitForStableFocus() {
  // The three seconds must be unbroken. Losing the focus after 2.9 of them sets the count back to
  // 0.
  for (float focused = 0; focused < STABLE_FOCUS_SECONDS; focused = _hasFocus ? focused + Time::Delta() : 0) {
    co_await NextFrame();
  }
}

}  // namespace loramel
