#pragma once

#include <optional>

#include "core/popups/popup.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "menu/pager/menu_page.h"

namespace loramel {

struct LockedFeaturePopupProperties : PopupProperties {
  MenuPageType featureIndex = MenuPageType::DAILY;
  std::string featureName;
  int featureOpeningLevel = 0;
};

// What to tell a player who has not reached the page's level; nothing for a page that is open.
std::optional<LockedFeaturePopupProperties> FindPageLock(MenuPageType page);

struct LockedFeaturePopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Text> headerText = Bind("title");
  Handle<Text> descriptionText = Bind("descriptionText");
  Handle<Image> featureIcon = Bind("featureIcon");
};

// Tells at which level a page of the menu opens.
class LockedFeaturePopup final : public Popup<LockedFeaturePopupView, LockedFeaturePopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "LockedFeaturePopup", .closeOnFadePanelClick = true};
  using Popup::Popup;

 private:
  void Open() override;
};

}  // namespace loramel
