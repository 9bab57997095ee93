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
// on its template; the three rules read as one page, in one size.
class WeeklyContestInfoPanel final : public Popup<WeeklyContestInfoPanelView, WeeklyContestInfoPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "WeeklyContestInfoPanel", .closeOnFadePanelClick = true};
  using Popup::Popup;

 private:
  void Open() override;
};

}  // namespace loramel
