#pragma once

#include <optional>

#include "core/popups/popup_manager.h"
#include "engine/render/image.h"

namespace loramel {

struct LoadingPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Node> loadingCircle = Bind("loadingCircle");
  Handle<Image> dimming = Bind("dimming");
};

// Covers everything and takes no input while the game signs in, reloads or deletes. It stays until it is closed.
class LoadingPanel final : public Popup<LoadingPanelView> {
 public:
  static constexpr PopupDescription DESCRIPTION{
      .className = "LoadingPanel", .popupType = PopupType::PANEL, .affectedFromSafeArea = false, .coversReload = true};
  using Popup::Popup;

  // From now on it opens and closes when a service asks for that on the bus.
  static void ListenForRequests();

 private:
  void Initialize() override;
  void Open() override;
  void Close() override { _cover.reset(); }

  float _dimmingAlpha = 1;
  std::optional<DialogCover> _cover;
};

}  // namespace loramel
