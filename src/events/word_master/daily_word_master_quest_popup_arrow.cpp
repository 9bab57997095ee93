/*
 * Sets the arrow on the side of its card that faces the next one, and reveals its claimed look by
 * widening a mask. Point must come before SetClaimed, as the mask takes its full width from the
 * one that Point gives the node.
 */
#include "events/word_master/daily_word_master_quest_popup_arrow.h"

#include "engine/templates/view.h"

namespace loramel {
namespace {

// The gaps between the cards.
constexpr float HORIZONTAL_LENGTH = 100;
constexpr float VERTICAL_LENGTH = 116;
constexpr float FILL_SECONDS = 0.25f;
constexpr float ICON_TIME = 0.095f;

}  // namespace

DailyWordMasterQuestPopupArrow::DailyWordMasterQuestPopupArrow(Node& node)
    : Component(node), _claimedMask(View(node).Bind("claimedMask")), _claimedIcon(View(node).Bind("claimedIcon")) {}

void DailyWordMasterQuestPopupArrow::Point(DailyWordMasterArrowDirection direction) {
  using enum DailyWordMasterArrowDirection;
  const float angle = direction == RIGHT ? 0 : direction == LEFT ? 180 : -90;
  // The middle of the side faced: 0 degrees gives (1, 0.5), 180 gives (0, 0.5) and -90 gives (0.5,
  // 0).
  const Vec2 edge = Vec2(0.5f) + UnitVector(angle) / 2.0f;
  GetNode().SetAnchors(edge, edge);
  GetNode().SetRotation(angle);
  GetNode().SetWidth(direction == DOWN ? VERTICAL_LENGTH : HORIZONTAL_LENGTH);
}

void DailyWordMasterQuestPopupArrow::SetClaimed(bool claimed) {
  _claimedMask->SetWidth(claimed ? GetNode().Width() : 0);
  _claimedIcon->SetActive(claimed);
}

Tween DailyWordMasterQuestPopupArrow::ArrowClaimAnimation() {
  return Sequence(*this).Append(_claimedMask->ResizeX(GetNode().Width(), FILL_SECONDS)).CallAt(ICON_TIME, [this] {
    _claimedIcon->SetActive(true);
  });
}

}  // namespace loramel
