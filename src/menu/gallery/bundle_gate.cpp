/*
 * Each scroll, resize or opening runs Follow, which measures every item's distance from the view,
 * releases the far ones and requests the near ones. When more want loading than one frame allows,
 * it schedules itself for the next.
 */
#include "menu/gallery/bundle_gate.h"

#include <map>

#include "engine/input/scroll_view.h"
#include "engine/scene/scene.h"
#include "menu/gallery/gallery_item.h"

namespace loramel {
namespace {

constexpr int LOADS_PER_FRAME = 3;
// The gap between the two keeps an item at the edge from loading again and again.
constexpr float LOAD_WITHIN = 1200;
constexpr float RELEASE_BEYOND = 1900;

}  // namespace

BundleGate::BundleGate(ScrollView& view) : _view(view) {
  view.onScrolled.Subscribe(*this, [this] { Follow(); });
  Scene::Get().onResized.Subscribe(*this, [this] { Follow(); });
}

void BundleGate::Open(std::vector<Handle<GalleryItem>> items) {
  _items = std::move(items);
  Follow();
}

void BundleGate::Close() {
  // The list is emptied first, so a batch still due finds no items.
  for (const auto& item : std::exchange(_items, {})) item->ReleaseBundle();
}

void BundleGate::Follow() {
  std::multimap<float, GalleryItem*> wanted;
  for (const auto& item : _items) {
    const float distance = DistanceFromView(*item);
    if (distance > RELEASE_BEYOND) item->ReleaseBundle();
    if (distance < LOAD_WITHIN && item->WantsBundle()) wanted.emplace(distance, item.Get());
  }

  _nextBatch.Stop();
  int loads = 0;
  for (const auto& [distance, item] : wanted) {
    if (loads++ < LOADS_PER_FRAME) item->RequestBundle();
  }
  // With 7 items wanting, `loads` ends at 7 and 3 are requested; the next passes count 4 and then
  // 1, as a requested item no longer wants.
  if (loads > LOADS_PER_FRAME) _nextBatch = DelayOneFrame(*this, [this] { Follow(); });
}

float BundleGate::DistanceFromView(const GalleryItem& item) const {
  const Rect view = _view->GetNode().WorldBounds();
  const Rect bounds = item.GetNode().WorldBounds();
  // The gap above or below the view, or 0 when the two overlap.
  return std::max({bounds.min.y - view.max.y, view.min.y - bounds.max.y, 0.0f});
}

}  // namespace loramel
