/*
 * Lays the flowers of one kind out on shelves and keeps the widgets in step with the player's
 * data. Refresh fetches the list, rebuilds the rows if its length changed and hands each flower to
 * the item at the same position. Pictures go through the bundle gate, which is opened with the
 * current items and closed when the pictures are unloaded.
 */
#include "menu/collection/collection_shelves.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/templates/template_library.h"
#include "menu/collection/collection_flower_item.h"

namespace loramel {
namespace {

constexpr int FLOWERS_PER_ROW = 3;
// Rows are centred on this column.
constexpr int MIDDLE_COLUMN = FLOWERS_PER_ROW / 2;
constexpr float FLOWER_SPACING = 408;
// Leaves the last shelf clear of the bottom bar's raised button.
constexpr float BOTTOM_PADDING = 110;

}  // namespace

CollectionShelves::CollectionShelves(Node& node, CollectionPageType type)
    : Component(node), _type(type), _scrollView(View(node).Bind("scrollView")), _bundleGate(*_scrollView) {
  // The offset is worked out when the buttons ask for it, so it follows later refreshes.
  _jumpButtons = View(node).Attach<JumpButtons>(
      "jumpButtons", *_scrollView, JumpButtonsProperties{.GetPlayerOffset = [this] { return GetPlayerOffset(); }});
}

void CollectionShelves::Refresh() {
  std::vector<CollectionFlower> flowers = ListCollectionFlowers(_type);
  // With an unchanged count the items are reused, which lets them keep the pictures they have.
  // After this line there is one item for each flower, as the loop below needs.
  if (flowers.size() != _items.size()) BuildRows(static_cast<int>(flowers.size()));
  for (size_t i = 0; i < flowers.size(); ++i) _items[i]->SetFlower(std::move(flowers[i]));
  // The rebuild may have replaced the items, so the gate is given the present ones. While pictures
  // are unloaded it stays closed.
  if (_isLoadingPictures) _bundleGate.Open({_items.begin(), _items.end()});
}

void CollectionShelves::LoadPictures() {
  // The flag starts out true, so the first Refresh opens the gate and this call does nothing until
  // UnloadPictures has run.
  if (std::exchange(_isLoadingPictures, true)) return;
  _bundleGate.Open({_items.begin(), _items.end()});
}

void CollectionShelves::UnloadPictures() {
  _isLoadingPictures = false;
  _bundleGate.Close();
}

void CollectionShelves::SetShown(bool shown) {
  GetNode().SetActive(shown);
  _jumpButtons->HideAtOnce();
}

bool CollectionShelves::HasNewFlower() const {
  return std::ranges::any_of(_items, [](const auto& item) { return item->GetFlower().IsNew(); });
}

void CollectionShelves::BuildRows(int flowerCount) {
  Node& rows = _scrollView->Content();
  rows.DestroyChildren();
  // These handles point to items under the rows just destroyed, so they go too.
  _items.clear();
  float height = 0;
  for (int first = 0; first < flowerCount; first += FLOWERS_PER_ROW) {
    Node& row = Instantiate("Menu/Collection/Shelf", rows);
    // Rows stack downwards from the top, at the negative sum of the heights before them.
    row.SetY(-height);
    height += row.Height();
    // The last shelf may be part empty: 7 flowers give rows of 3, 3 and 1.
    for (int column = 0; column < std::min(FLOWERS_PER_ROW, flowerCount - first); ++column) {
      auto& item = Instantiate<CollectionFlowerItem>("Menu/Collection/FlowerItem", row);
      item.GetNode().SetName(fmt::format("flower{}", first + column));
      // The columns lie at -408, 0 and 408, so a lone flower on the last shelf stands at the left.
      item.GetNode().SetX(FLOWER_SPACING * static_cast<float>(column - MIDDLE_COLUMN));
      _items.emplace_back(item);
    }
  }
  rows.SetHeight(height + BOTTOM_PADDING);
}

// Puts the row of the last collected flower in the middle of the view.
float CollectionShelves::GetPlayerOffset() const {
  float offset = 0;
  for (const auto& item : _items) {
    if (!item->GetFlower().isCollected) continue;
    const Node& row = *item->GetNode().Parent();
    // A row 400 high at y = -1200 in a view 1000 high gives 1200 + (400 - 1000) / 2 = 900. Later
    // collected flowers overwrite earlier ones, and the first rows can give a negative offset.
    // With none collected it stays 0.
    offset = -row.Position().y + (row.Height() - _scrollView->GetNode().Height()) / 2;
  }
  return offset;
}

}  // namespace loramel
