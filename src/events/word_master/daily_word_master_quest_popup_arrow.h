#pragma once

#include "engine/scene/node.h"

namespace loramel {

enum class DailyWordMasterArrowDirection { RIGHT, LEFT, DOWN };

// Leads from the edge of a tier's card to the next card, and turns green once that tier is paid.
class DailyWordMasterQuestPopupArrow final : public Component {
 public:
  explicit DailyWordMasterQuestPopupArrow(Node& node);

  void Point(DailyWordMasterArrowDirection direction);
  void SetClaimed(bool claimed);
  Tween ArrowClaimAnimation();

 private:
  // The green arrow shows through it.
  Handle<Node> _claimedMask;
  Handle<Node> _claimedIcon;
};

}  // namespace loramel
