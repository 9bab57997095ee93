#pragma once

#include "core/popups/popup.h"

namespace loramel {

struct WeeklyContestInfoPanelProperties : PopupProperties {};

struct WeeklyContestInfoPanelView : IPopupView {
  using IPopupView::IPopupView;
};

// The weekly contest's rules: how points are earned, when the week ends and what the top places pay. All of it lies on
// its template.
class WeeklyContestInfoPanel final : public Popup<WeeklyContestInfoPanelView, WeeklyContestInfoPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "WeeklyContestInfoPanel", .closeOnFadePanelClick = true};
  using Popup::Popup;
};

}  // namespace loramel
