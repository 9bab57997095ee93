/*
 * Shows the sprite and texts it was opened with, starts the glow and requests the section's
 * bundle; closing stops the glow and gives the bundle up.
 */
#include "menu/collection/collection_flower_info_panel.h"

namespace loramel {

void CollectionFlowerInfoPanel::Initialize() {
  _view.tapToCloseButton->onClick.Subscribe(*this, [this] { ClosePopup(); });
}

void CollectionFlowerInfoPanel::Open() {
  _view.flowerImage->SetSprite(_properties.flowerSprite);
  _view.flowerNameText->SetText(_properties.flowerNameString);
  _view.flowerInfoText->SetText(_properties.flowerInfoString);
  _flowerGlowController.StartLoopGlowSequence();
  // Without a section id there is no bundle to name, so the sprite set above stays.
  if (_properties.sectionId.empty()) return;
  _fullBundle.Request<SectionAssetBundle>(SectionBundleName(_properties.sectionId), [this](const auto& bundle) {
    _view.flowerImage->SetSprite(bundle->finalFlowerSprite);
  });
}

void CollectionFlowerInfoPanel::Close() {
  _flowerGlowController.StopLoopGlowSequence();
  _fullBundle.Release();
}

}  // namespace loramel
