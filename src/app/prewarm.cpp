/*
 * Warms pictures, glyphs and popups before they are first shown. Prewarm is a routine that gives
 * way to the next frame between its heavy steps, while PrewarmLiveEvents does its work in one call
 * and only for events that are available now.
 */
#include "app/prewarm.h"

#include "core/popups/popup_manager.h"
#include "engine/render/sprite_library.h"
#include "engine/text/font_library.h"
#include "events/daily_tasks/daily_task_manager.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "events/weekend/weekend_event_manager.h"
#include "events/weekend/weekend_event_popup.h"
#include "popups/rewards/box_claim_panel.h"
#include "popups/rewards/flower_collect_panel.h"

namespace loramel {
namespace {

constexpr std::string_view SHARED_PICTURES[] = {"icons/", "fx/", "ui/"};
constexpr std::string_view FONTS[] = {"Bold", "Black"};
constexpr std::string_view COMMON_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

Routine Prewarm() {
  for (const std::string_view folder : SHARED_PICTURES) SpriteLibrary::Get().Preload(folder);
  for (const std::string_view font : FONTS) {
    // Two fonts and two popups, each behind a wait of its own, spread the work over five steps,
    // the first of which only requests the pictures.
    co_await NextFrame();
    FontLibrary::Get().WarmUp(font, COMMON_CHARACTERS);
  }

  co_await NextFrame();
  Service<PopupManager>().Prewarm<FlowerCollectPanel>();
  co_await NextFrame();
  Service<PopupManager>().Prewarm<BoxClaimPanel>();
}

// The wheel and the tasks' meadow are too large to stay decoded by themselves, and their popups open again and again.
void PrewarmLiveEvents() {
  // The three managers asked here must be registered by now, which is why MainScene calls
  // InitializeLiveEvents first.
  if (Service<WeekendEventManager>().IsWeekendEventActiveAndInTime()) {
    Service<PopupManager>().Prewarm<WeekendEventPopup>();
  }
  if (Service<SpinWheelManager>().IsSpinWheelAvailable()) SpriteLibrary::Get().Preload("spin_wheel/");
  if (Service<DailyTaskManager>().IsDailyTaskAvailable()) SpriteLibrary::Get().Preload("daily_tasks/");
}

}  // namespace loramel
