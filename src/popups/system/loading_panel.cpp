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

void LoadingPanel::Open() {
  _view.loadingCircle->SetRotation(0);
  _view.loadingCircle->RotateTo(-360, TURN_SECONDS).With(Ease::LINEAR).Loops(FOREVER).OwnedBy(Phase());
}

}  // namespace loramel
