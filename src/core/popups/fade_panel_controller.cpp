/*
 * Shows and hides the dimming layer and keeps its button locked for the first half second. The
 * layer's own active flag tells whether it is already up, so a popup opened over another restores
 * the colour without locking taps again.
 */
#include "core/popups/fade_panel_controller.h"

namespace loramel {
namespace {

constexpr float TAP_DELAY_SECONDS = 0.5f;

}  // namespace

FadePanelController::FadePanelController(Graphic& fadePanel, Button& fadePanelButton, Action onFadePanelClick)
    : _fadePanel(fadePanel), _fadePanelButton(fadePanelButton), _defaultFadeColor(fadePanel.GetColor()) {
  fadePanelButton.onClick.Subscribe(*this, std::move(onFadePanelClick));
}

void FadePanelController::OnPopupOpened() {
  // Some popups fade the panel by themselves.
  _fadePanel->KillTweens();
  _fadePanel->SetColor(_defaultFadeColor);
  if (_fadePanel->GetNode().IsActiveSelf()) return;

  _fadePanel->GetNode().SetActive(true);
  _fadePanelButton->SetInteractable(false);
  Delay(*_fadePanelButton, TAP_DELAY_SECONDS, [button = _fadePanelButton] { button->SetInteractable(true); });
}

void FadePanelController::OnPopupClosed() {
  // The handle may be empty by now, since the panel can be destroyed before the popup closes.
  if (!_fadePanel || !_fadePanel->GetNode().IsActiveSelf()) return;
  _fadePanel->GetNode().SetActive(false);
  _fadePanelButton->SetInteractable(false);
}

}  // namespace loramel
