#pragma once

#include "core/popups/popup.h"
#include "engine/render/image.h"
#include "menu/home/scenery_fit.h"
#include "platform/bundles/bundle_hold.h"

namespace loramel {

struct ExploreInfoPanelProperties : PopupProperties {
  SpritePtr backgroundSprite;
  // Null for a section without a flower.
  SpritePtr flowerSprite;
  std::string sectionId;
};

struct ExploreInfoPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> backgroundImage = Bind("scenery");
  Handle<Image> flowerImage = Bind("flowerImage");
  Handle<Button> tapToCloseButton = Bind("tapToCloseButton");
};

// A place of the journey over the whole window, with its flower. It opens with the card's small pictures and sharpens
// when the section's full bundle arrives.
class ExploreInfoPanel final : public Popup<ExploreInfoPanelView, ExploreInfoPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{
      .className = "ExploreInfoPanel", .popupType = PopupType::PANEL, .affectedFromSafeArea = false};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void Close() override { _fullBundle.Release(); }

  BundleHold _fullBundle;
  Handle<SceneryFit> _scenery;
};

}  // namespace loramel
