#pragma once

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "menu/collection/collection_flower.h"
#include "menu/gallery/gallery_item.h"

namespace loramel {

// One flower on a shelf of the collection, or its empty pot. A tap on a collected one asks for its information panel.
class CollectionFlowerItem final : public GalleryItem {
 public:
  explicit CollectionFlowerItem(Node& node);

  void SetFlower(CollectionFlower flower);
  const CollectionFlower& GetFlower() const { return _flower; }

 private:
  struct Parts : View {
    using View::View;
    Handle<DevadButton> flowerButton = Bind("");
    Handle<Image> window = Bind("window");
    Handle<Image> flowerImage = Bind("flowerImage");
    Handle<Image> namePlate = Bind("namePlate");
    Handle<Text> flowerHeaderText = Bind("flowerHeaderText");
    Handle<Node> newMark = Bind("newMark");
  };

  bool IsUnlocked() const override { return _flower.isCollected; }
  void LoadPictures() override;
  void ClearPictures() override;
  void OnShowButtonClicked();

  Parts _view;
  CollectionFlower _flower;
};

}  // namespace loramel
