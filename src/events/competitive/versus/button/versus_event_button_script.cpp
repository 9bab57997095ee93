#include "events/competitive/versus/button/versus_event_button_script.h"

#include "core/clock/countdown_text.h"
#include "core/localization/devad_localization.h"
#include "core/services/event_bus.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "payloads/competitive.h"
#include "platform/connectivity_service.h"

namespace loramel {

VersusEventButtonScript::VersusEventButtonScript(Node& node) : MenuEventButton(node), _view(node) {}

void VersusEventButtonScript::Initialize() {
  if (!std::exchange(_isSubscribedToEventBus, true)) {
    Subscribe<VersusEventTimeChangeEvent>(*this, &VersusEventButtonScript::UpdateButtonState);
    Subscribe<VersusEventFinishEvent>(*this, &VersusEventButtonScript::UpdateButtonState);
  }
  UpdateButtonState();
}

void VersusEventButtonScript::UpdateButtonState() {
  const auto& duel = Service<VersusEventManager>();
  if (duel.IsMatchRunning()) {
    Show();
    _view.timerText->SetText(ToCounterFormatWithTag(duel.GetTimeRemaining()));
  } else if (duel.IsMatchTimeEnded()) {
    Show();
    _view.timerText->SetText(Localize("buttonFinishedText"));
  } else {
    return Hide();
  }
  _view.noInternetIcon->SetActive(!Service<ConnectivityService>().CheckNetworkStatus());
}

// Once the popups are there to answer; until then the press only refreshes the button.
void VersusEventButtonScript::OnClicked(const MenuEventButtonHost& host) {
  UpdateButtonState();
  VersusPopupOpener* opener = FindService<VersusPopupOpener>();
  if (!opener || !Service<VersusEventManager>().HasMatch()) return;
  const Action refresh = WhileAlive([this] { UpdateButtonState(); });
  opener->OpenProgressPopup(false, [refresh, onPanelClosed = host.BeginPopup()] {
    refresh();
    onPanelClosed();
  });
}

bool VersusEventButtonScript::HasGain() const { return Service<VersusEventManager>().IsMatchRunning(); }

// The standings show the new scores and close by themselves; the menu stays as it is meanwhile.
void VersusEventButtonScript::OnLevelEndGainsShown() {
  VersusPopupOpener* opener = FindService<VersusPopupOpener>();
  if (opener && Service<VersusEventManager>().IsMatchRunning()) opener->OpenProgressPopup(true, {});
}

void VersusEventButtonScript::Show() {
  _wasShown = true;
  _view.canvasGroup->KillTweens();
  _view.canvasGroup->SetAlpha(1);
  GetNode().SetActive(true);
}

// A button that was never shown just stays away; one that was fades out, so that the column closes up smoothly.
void VersusEventButtonScript::Hide() {
  if (!std::exchange(_wasShown, false)) return GetNode().SetActive(false);
  _view.canvasGroup->KillTweens();
  _view.canvasGroup->Fade(0, HIDE_FADE_DURATION).OnComplete(WhileAlive([this] {
    GetNode().SetActive(false);
    _view.canvasGroup->SetAlpha(1);
  }));
}

}  // namespace loramel
