/*
 * Derives the scale afresh from the unscaled height each time, so 1200 in a room of 900 gives
 * 0.75.
 */
#include "level/screen/shrink_to_fit.h"

#include "engine/scene/node.h"

namespace loramel {

void ShrinkToFit::Fit() {
  Node& node = GetNode();
  const float room = node.Parent()->Height();
  const float scale = node.Height() > room && room > 0 ? room / node.Height() : 1;
  if (scale != node.Scale().y) node.SetScale(scale);
}

}  // namespace loramel
