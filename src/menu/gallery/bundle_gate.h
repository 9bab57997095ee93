#pragma once

#include <vector>

#include "engine/tween/routine.h"

namespace loramel {

class GalleryItem;
class ScrollView;

// Lets the items of a scrolling list hold their bundles only while they are in view or near it, so that the list
// takes the same memory however long it is. The nearest load first, a few in a frame.
class BundleGate : public Owner {
 public:
  explicit BundleGate(ScrollView& view);

  // Follows the view from now on.
  void Open(std::vector<Handle<GalleryItem>> items);
  // Takes every bundle away.
  void Close();

 private:
  void Follow();
  float DistanceFromView(const GalleryItem& item) const;

  Handle<ScrollView> _view;
  std::vector<Handle<GalleryItem>> _items;
  RoutineHandle _nextBatch;
};

}  // namespace loramel
