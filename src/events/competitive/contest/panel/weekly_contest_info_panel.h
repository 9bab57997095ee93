#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"

namespace loramel {

struct WeeklyContestInfoPanelProperties : PopupProperties {};

struct WeeklyContestInfoPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Text> rules[3] = {Bind("pointsRule/text"), Bind("weekRule/text"), Bind("prizeRule/text")};
};

// The weekly contest's rules: how points are earned, when the week ends and what the top places pay. Its content lies
// on its template; the three rules read as one page, in one size. Like the contest's panel it covers the screen, is
// there at once and gone at once, and closes only from its close button.
class WeeklyContestInfoPanel final : public Popup<WeeklyContestInfoPanelView, WeeklyContestInfoPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "WeeklyContestInfoPanel", .popupType = PopupType::PANEL};
  using Popup::Popup;

 private:
  void Open() override;
};

}  // namespace loramel
