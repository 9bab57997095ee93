/*
 * Fills the window with a place's scenery and flower, first from the small sprites it is given and
 * then from the section's full bundle.
 */
#include "menu/explore/explore_info_panel.h"

namespace loramel {

void ExploreInfoPanel::Initialize() {
  _scenery = _view.backgroundImage->GetNode().Add<SceneryFit>();
  _view.tapToCloseButton->onClick.Subscribe(*this, [this] { ClosePopup(); });
}

void ExploreInfoPanel::Open() {
  _scenery->Show({_properties.backgroundSprite});
  _view.flowerImage->SetSprite(_properties.flowerSprite);
  _view.flowerImage->GetNode().SetActive(_properties.flowerSprite != nullptr);
  // Without an id there is no bundle to name, and the small pictures stay.
  if (_properties.sectionId.empty()) return;
  _fullBundle.Request<SectionAssetBundle>(SectionBundleName(_properties.sectionId), [this](const auto& bundle) {
    _scenery->Show(bundle->scenery);
    _view.flowerImage->SetSprite(bundle->finalFlowerSprite);
  });
}

}  // namespace loramel
