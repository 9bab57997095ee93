#pragma once

#include "level/intro/info_balloon_popup.h"

namespace loramel {

struct ExtraInfoPopoverPopupProperties : InfoBalloonProperties {
  bool isOppositeLevelInfo = false;
};

struct ExtraInfoPopoverPopupView : InfoBalloonView {
  using InfoBalloonView::InfoBalloonView;
  Handle<Node> exampleHolder = Bind("exampleHolder");
  Handle<Text> exampleRightText = Bind("exampleRightText");
  Handle<Node> highlightBg = Bind("highlightBg");
};

// Explains a bonus level in words, or a level of opposites with an example pair as well.
class ExtraInfoPopoverPopup final
    : public InfoBalloonPopup<ExtraInfoPopoverPopupView, ExtraInfoPopoverPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ExtraInfoPopoverPopup", .closeOnFadePanelClick = true};
  using InfoBalloonPopup::InfoBalloonPopup;

 private:
  void ApplyContent() override;
};

}  // namespace loramel
