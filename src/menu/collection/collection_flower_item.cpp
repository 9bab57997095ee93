/*
 * Shows one flower and decides whether a tap may open it. SetFlower updates the frame, name and
 * mark, while the picture comes separately through LoadPictures, which picks the bundle from the
 * stored flower. An accepted tap clears the mark and fires an event with what the information
 * panel needs.
 */
#include "menu/collection/collection_flower_item.h"

#include "core/services/event_bus.h"
#include "payloads/menu.h"

namespace loramel {
namespace {

constexpr float EMPTY_PLATE_ALPHA = 0.55f;

}  // namespace

CollectionFlowerItem::CollectionFlowerItem(Node& node) : GalleryItem(node), _view(node) {
  _view.flowerButton->AddListener(*this, &CollectionFlowerItem::OnShowButtonClicked);
}

void CollectionFlowerItem::SetFlower(CollectionFlower flower) {
  // A refresh with the same collected flower keeps the bundle it has. The comparison needs the old
  // flower, so it must come before the move below, after which the parameter is no longer to be
  // read.
  if (!flower.isCollected || flower.number != _flower.number || flower.sectionId != _flower.sectionId) ReleaseBundle();
  _flower = std::move(flower);
  _view.window->SetSprite(_flower.isCollected ? LoadSprite("collection/window") : LoadSprite("collection/window_dark"));
  _view.namePlate->SetAlpha(_flower.isCollected ? 1 : EMPTY_PLATE_ALPHA);
  _view.flowerHeaderText->SetText(_flower.isCollected ? _flower.name : "???");
  _view.newMark->SetActive(_flower.IsNew());
}

void CollectionFlowerItem::LoadPictures() {
  if (_flower.type == CollectionPageType::DAILY) {
    Load<DailyFlowerAssetBundle>(
        DailyFlowerBundleName(_flower.number),
        [](const DailyFlowerAssetBundle& bundle) -> std::vector<SpritePtr> { return {bundle.dailyFlowerSprite}; },
        [this](const DailyFlowerAssetBundle& bundle) { _view.flowerImage->SetSprite(bundle.dailyFlowerSprite); });
  } else {
    Load<SectionAssetBundle>(
        SmallSectionBundleName(_flower.sectionId),
        [](const SectionAssetBundle& bundle) -> std::vector<SpritePtr> { return {bundle.finalFlowerSprite}; },
        [this](const SectionAssetBundle& bundle) { _view.flowerImage->SetSprite(bundle.finalFlowerSprite); });
  }
}

void CollectionFlowerItem::ClearPictures() { _view.flowerImage->SetSprite(LoadSprite("collection/unknown_flower")); }

void CollectionFlowerItem::OnShowButtonClicked() {
  // A daily flower needs only to be collected, while a section's flower must also have its
  // pictures.
  const bool canBeShown = _flower.type == CollectionPageType::DAILY ? _flower.isCollected : HasPictures();
  // A refused tap leaves the new mark and the stored list as they were.
  if (!canBeShown) return Refuse("flowerNotAvailableToastMessageKey");
  _view.newMark->SetActive(false);
  // Hiding the mark changes just this widget; without this call the next SetFlower would show it
  // again.
  _flower.MarkAsSeen();
  Fire(OnCollectionFlowerInfoPanelOpenEvent{_view.flowerImage->GetSprite(), _flower.name, _flower.description,
                                            _flower.sectionId});
}

}  // namespace loramel
