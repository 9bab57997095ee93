/*
 * Shows, hides and opens the weekend event's menu button according to the manager's state.
 * Initialize redraws the button from scratch; the finish and reset events and the closing popup
 * all lead there, while a time event does so only when the button has to appear or leave. The
 * overrides hand the base class the track and the claim check.
 */
#include "events/weekend/weekend_event_button_script.h"

#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "events/weekend/weekend_event_manager.h"
#include "events/weekend/weekend_event_popup.h"
#include "payloads/events.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

// An event with every gift paid stays on the menu until its claimed time has passed. The last
// second of the window already counts as over.
bool IsOnMenu(const WeekendEventManager& event) {
  return event.IsWeekendEventAvailable() && !event.IsWeeklyEventFinished() && !event.IsAboutToEnd();
}

}  // namespace

WeekendEventButtonScript::WeekendEventButtonScript(Node& node)
    : MenuCollectibleButton(node, PlayerPrefKeys::WEEKEND_EVENT_PROGRESS,
                            PlayerPrefKeys::WEEKEND_EVENT_LAST_BUTTON_PROGRESS) {
  Subscribe<WeekendEventTimeChangeEvent>(*this, &WeekendEventButtonScript::OnTimeChange);
  Subscribe<WeekendEventFinishEvent>(*this, &WeekendEventButtonScript::Initialize);
  Subscribe<WeekendEventResetEvent>(*this, &WeekendEventButtonScript::Initialize);
}

void WeekendEventButtonScript::Initialize() {
  const auto& event = Service<WeekendEventManager>();
  if (!IsOnMenu(event)) return _animations.Hide();

  _holder.buttonEventIcon->SetSprite(event.GetCurrentTheme().iconSprite);
  _holder.flyingItem->SetSprite(event.GetCurrentTheme().iconSprite);
  // Completed goes by what the popup has paid. With a last threshold of 50, a player with 50
  // collected and 30 paid still gets the progress face.
  if (!event.IsEventProgressCompleted()) return ShowProgress();
  ShowCompleted();
  _holder.baseTableText->SetText(Localize("buttonFinishedText"));
}

void WeekendEventButtonScript::OnClicked(const MenuEventButtonHost& host) {
  // The window can end between two ticks.
  if (!IsOnMenu(Service<WeekendEventManager>())) return Initialize();

  // The popup holds this action and can run it later, so WhileAlive ties it to the button's life.
  const Action refresh = WhileAlive([this] { Initialize(); });
  OpenPopup<WeekendEventPopup>({.buttonInitializeAction = refresh, .OnPlayButtonClicked = host.Play},
                               [refresh, onPanelClosed = host.BeginPopup()] {
                                 // The button is redrawn first, so the host's callback finds it
                                 // with the paid progress.
                                 refresh();
                                 onPanelClosed();
                               });
}

const RewardTrack& WeekendEventButtonScript::Track() const {
  return Service<WeekendEventManager>().GetParameters().track;
}

bool WeekendEventButtonScript::IsClaimAvailable(int progress) const {
  return Service<WeekendEventManager>().AnyClaimAvailable(progress);
}

void WeekendEventButtonScript::OnItemHit() const { Fire<WeekendEventMenuItemHitEvent>(); }

// A button that stays is left alone, so that it can show a level's gain with its animation.
void WeekendEventButtonScript::OnTimeChange() {
  if (GetNode().IsActiveSelf() != IsOnMenu(Service<WeekendEventManager>())) Initialize();
}

}  // namespace loramel
