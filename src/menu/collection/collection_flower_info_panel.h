#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"
#include "menu/flower/flower_glow_control_script.h"
#include "platform/bundles/bundle_hold.h"

namespace loramel {

struct CollectionFlowerInfoPanelProperties : PopupProperties {
  SpritePtr flowerSprite;
  std::string flowerNameString;
  std::string flowerInfoString;
  // Empty for a daily flower, whose picture is large already.
  std::string sectionId;
};

struct CollectionFlowerInfoPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> flowerImage = Bind("flowerImage");
  Handle<Text> flowerNameText = Bind("ribbon/title");
  Handle<Text> flowerInfoText = Bind("flowerInfoText");
  Handle<Button> tapToCloseButton = Bind("tapToCloseButton");
};

// One flower of the collection, large, with its story. It opens with the shelf's small picture and sharpens when the
// section's full bundle arrives.
class CollectionFlowerInfoPanel final
    : public Popup<CollectionFlowerInfoPanelView, CollectionFlowerInfoPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{
      .className = "CollectionFlowerInfoPanel", .popupType = PopupType::PANEL, .affectedFromSafeArea = false};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void Close() override;

  FlowerGlowControlScript _flowerGlowController{*_view.flowerImage};
  BundleHold _fullBundle;
};

}  // namespace loramel
