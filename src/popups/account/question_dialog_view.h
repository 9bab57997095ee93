#pragma once

#include "core/popups/popup.h"

namespace loramel {

// The two answers of a `Shared/QuestionDialog`.
struct QuestionDialogView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadButton> acceptButton = Bind("acceptButton");
  Handle<DevadButton> declineButton = Bind("declineButton");
};

}  // namespace loramel
