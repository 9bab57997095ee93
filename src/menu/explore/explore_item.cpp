/*
 * Fills a gallery card for one section and switches it between its open and locked looks.
 * SetSection settles the state and the id, from which LoadPictures later names the small bundle to
 * show. The curtain covers the card until the pictures are in place, and a press then passes those
 * same pictures on to the information panel.
 */
#include "menu/explore/explore_item.h"

#include "core/localization/devad_localization.h"
#include "core/services/event_bus.h"
#include "economy/sections/section_service.h"
#include "payloads/menu.h"

namespace loramel {
namespace {

constexpr Color OPEN_CAPTION_COLOR = Color::FromRgb(0x344262);
constexpr Color LOCKED_CAPTION_COLOR = Color::FromRgb(0x5B5B5B);
constexpr float CURTAIN_SECONDS = 0.2f;

}  // namespace

ExploreItem::ExploreItem(Node& node) : GalleryItem(node), _view(node) {
  // All three share one handler, which decides by the pictures rather than by the button pressed.
  for (const auto& button : {_view.showButton, _view.lockedButton, _view.picture}) {
    button->AddListener(*this, &ExploreItem::OnShowButtonClicked);
  }
}

void ExploreItem::SetSection(const SectionData& section, bool isOpen) {
  // The bundle is kept only if the card stays open for the same section. The comparison needs the
  // old id, so it comes before the assignment.
  if (!isOpen || section.sectionId != _sectionId) ReleaseBundle();
  _sectionId = section.sectionId;
  _isOpen = isOpen;

  const std::string country = Service<SectionService>().GetLocalFlowerInfoData(_sectionId).countryName;
  (isOpen ? _view.openRibbonText : _view.lockedRibbonText)->SetText(country);
  _view.openRibbon->SetActive(isOpen);
  _view.lockedRibbon->SetActive(!isOpen);
  _view.showButton->GetNode().SetActive(isOpen);
  _view.lockedButton->GetNode().SetActive(!isOpen);
  _view.padlock->SetActive(!isOpen);
  // The index counts from zero, so section 0 is captioned as area 1.
  _view.exploreAreaOrderText->SetText(fmt::format("{} {}", Localize("journeyAreaText"), section.sectionIndex + 1));
  _view.exploreAreaOrderText->SetColor(isOpen ? OPEN_CAPTION_COLOR : LOCKED_CAPTION_COLOR);
}

void ExploreItem::LoadPictures() {
  // A section without a flower is known by this mark anywhere in its id.
  const bool hasFlower = _sectionId.find("noflower") == std::string::npos;
  const auto shown = [hasFlower](const SectionAssetBundle& bundle) -> std::vector<SpritePtr> {
    return {bundle.background, hasFlower ? bundle.finalFlowerSprite : nullptr};
  };
  Load<SectionAssetBundle>(SmallSectionBundleName(_sectionId), shown,
                           [this, hasFlower](const SectionAssetBundle& bundle) {
                             // The pictures are set before the curtain starts to fade, so it
                             // uncovers them and not an empty card.
                             ShowPictures(bundle.background, hasFlower ? bundle.finalFlowerSprite : nullptr);
                             _view.curtain->Fade(0, CURTAIN_SECONDS);
                           });
}

void ExploreItem::ClearPictures() {
  ShowPictures(nullptr, nullptr);
  // A fade still running would pull the curtain open again after its alpha is reset.
  _view.curtain->KillTweens();
  _view.curtain->SetAlpha(1);
}

void ExploreItem::ShowPictures(SpritePtr background, SpritePtr flower) {
  // The null tests must come before the moves below, which empty both pointers.
  _view.sectionBG->GetNode().SetActive(background != nullptr);
  _view.flowerImage->GetNode().SetActive(flower != nullptr);
  _view.sectionBG->SetSprite(std::move(background));
  _view.flowerImage->SetSprite(std::move(flower));
}

void ExploreItem::OnShowButtonClicked() {
  if (!HasPictures()) return Refuse("sectionNotAvailableToastMessageKey");
  Fire(OnExploreInfoPanelOpenEvent{_view.sectionBG->GetSprite(), _view.flowerImage->GetSprite(), _sectionId});
}

}  // namespace loramel
