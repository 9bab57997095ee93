#pragma once

#include "engine/input/scroll_view.h"
#include "engine/templates/view.h"
#include "menu/collection/collection_flower.h"
#include "menu/gallery/bundle_gate.h"
#include "menu/gallery/jump_buttons.h"

namespace loramel {

class CollectionFlowerItem;

// One tab of the collection: its flowers in rows of three, on shelves that scroll. Its template is
// "Menu/ScrollingList".
class CollectionShelves final : public Component {
 public:
  CollectionShelves(Node& node, CollectionPageType type);

  // Shows what the player has now, with the pictures of the flowers near the view unless they are unloaded.
  void Refresh();
  void LoadPictures();
  // Until `LoadPictures`.
  void UnloadPictures();
  void SetShown(bool shown);

  bool HasNewFlower() const;
  ScrollView& GetScrollView() const { return *_scrollView; }

 private:
  void BuildRows(int flowerCount);
  float GetPlayerOffset() const;

  CollectionPageType _type;
  Handle<ScrollView> _scrollView;
  Handle<JumpButtons> _jumpButtons;
  BundleGate _bundleGate;
  std::vector<Handle<CollectionFlowerItem>> _items;
  bool _isLoadingPictures = true;
};

}  // namespace loramel
