#include "popups/system/loading_panel.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "payloads/system_popups.h"

namespace loramel {
namespace {

constexpr float TURN_SECONDS = 2;

}  // namespace

void LoadingPanel::ListenForRequests() {
  auto& popups = Service<PopupManager>();
  Subscribe<OpenLoadingPanelEvent>(popups, [&popups] { popups.OpenPopup<LoadingPanel>(); });
  Subscribe<CloseLoadingPanelEvent>(popups, [&popups] {
    if (popups.IsPopupOpened<LoadingPanel>()) popups.ClosePopup<LoadingPanel>();
  });
}

void LoadingPanel::Initialize() { _dimmingAlpha = _view.dimming->Alpha(); }

// Over a dialog it lets the fade panel dim the game, and hides the dialog, which would show through it.
void LoadingPanel::Open() {
  if (!_cover) _cover.emplace();
  _view.dimming->SetAlpha(_cover->IsDimmedAlready() ? 0 : _dimmingAlpha);
  _view.loadingCircle->SetRotation(0);
  _view.loadingCircle->RotateTo(-360, TURN_SECONDS).With(Ease::LINEAR).Loops(FOREVER).OwnedBy(Phase());
}

}  // namespace loramel
