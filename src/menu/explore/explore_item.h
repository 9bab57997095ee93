#pragma once

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "menu/gallery/gallery_item.h"

namespace loramel {

struct SectionData;

// The card of one section. Mist covers it until its flower is in full bloom and its pictures have arrived; then its
// button asks for the section's information panel.
class ExploreItem final : public GalleryItem {
 public:
  explicit ExploreItem(Node& node);

  void SetSection(const SectionData& section, bool isOpen);

 private:
  struct Parts : View {
    using View::View;
    Handle<Image> sectionBG = Bind("sectionBG");
    Handle<Image> flowerImage = Bind("flowerImage");
    Handle<Image> curtain = Bind("curtain");
    Handle<Node> padlock = Bind("padlock");
    Handle<Node> openRibbon = Bind("openRibbon");
    Handle<Node> lockedRibbon = Bind("lockedRibbon");
    Handle<Text> openRibbonText = Bind("openRibbon/title");
    Handle<Text> lockedRibbonText = Bind("lockedRibbon/title");
    Handle<Text> exploreAreaOrderText = Bind("exploreAreaOrderText");
    Handle<DevadButton> showButton = Bind("showButton");
    Handle<DevadButton> lockedButton = Bind("lockedButton");
    Handle<DevadButton> picture = Bind("picture");
  };

  bool IsUnlocked() const override { return _isOpen; }
  void LoadPictures() override;
  void ClearPictures() override;
  void ShowPictures(SpritePtr background, SpritePtr flower);
  void OnShowButtonClicked();

  Parts _view;
  std::string _sectionId;
  bool _isOpen = false;
};

}  // namespace loramel
