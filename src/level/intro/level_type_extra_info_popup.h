/*
 * Puts the icon of the level's kind into the explaining balloon, while the base popup raises the
 * header, sets up the text and handles closing.
 */
#pragma once

#include "engine/render/image.h"
#include "level/header/level_type_look.h"
#include "level/intro/info_balloon_popup.h"

namespace loramel {

struct LevelTypeExtraInfoPopupProperties : InfoBalloonProperties {
  LevelType levelType = LevelType::NORMAL;
};

struct LevelTypeExtraInfoPopupView : InfoBalloonView {
  using InfoBalloonView::InfoBalloonView;
  Handle<Image> iconImage = Bind("iconImage");
};

// Explains a kind of level beside its icon.
class LevelTypeExtraInfoPopup final
    : public InfoBalloonPopup<LevelTypeExtraInfoPopupView, LevelTypeExtraInfoPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "LevelTypeExtraInfoPopup", .closeOnFadePanelClick = true};
  using InfoBalloonPopup::InfoBalloonPopup;

 private:
  // The base calls this once the balloon is initialized and before anything is moved out of its
  // way.
  void ApplyContent() override { ShowLevelTypeIcon(*_view.iconImage, _properties.levelType); }
};

}  // namespace loramel
