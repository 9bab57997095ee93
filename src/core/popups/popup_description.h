#pragma once

#include <string_view>

namespace loramel {

// Decides the layer that a popup is shown in.
enum class PopupType {
  PANEL,
  // A dialog: the only kind that is shown over the fade panel.
  POPUP,
  TUTORIAL,
  CLAIM,
};

// Every popup class has one as its static member `DESCRIPTION`.
struct PopupDescription {
  // Its template is "Popups/<className>/<className>".
  std::string_view className;
  PopupType popupType = PopupType::POPUP;
  bool affectedFromSafeArea = true;
  bool closeOnFadePanelClick = false;
  // Stays on screen when the popups are cleared for a reload, and goes with the old scene.
  bool coversReload = false;
};

}  // namespace loramel
