/*
 * Opens, fills and closes the balloon over a gift. Initialize chooses the side, arrow, growth
 * direction and contents. Opening then activates the node, raises it, fits it to the screen at
 * full size and lets it grow from nothing. A pointer press seen in OnUpdate starts the closing,
 * and the gift's button stays off until the balloon has shrunk away.
 */
#include "widgets/rewards/reward_balloon_controller.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/sorting_override.h"
#include "engine/templates/template_library.h"
#include "widgets/rewards/reward_look.h"

namespace loramel {
namespace {

constexpr float DISTANCE_FROM_GIFT = 220;
// How far the balloon reaches past its arrow, on the side on which it does not widen.
constexpr float OVERHANG = 120;
constexpr float SCREEN_MARGIN = 16;
constexpr float SCALE_SECONDS = 0.25f;

}  // namespace

RewardBalloonController::RewardBalloonController(Node& node) : Component(node), _view(node) { SetWantsUpdates(true); }

void RewardBalloonController::Initialize(const RewardInfo& rewardInfo, ButtonStatusAction rewardButtonStatusAction,
                                         RewardBallonVerticalLocation vertical,
                                         RewardBalloonHorizontalLocation horizontal, float balloonPositionOffset) {
  _rewardButtonStatusAction = std::move(rewardButtonStatusAction);

  const bool isAbove = vertical == RewardBallonVerticalLocation::UP;
  const float distance = DISTANCE_FROM_GIFT + balloonPositionOffset;
  // With an offset of 25 the balloon lies 220 + 25 = 245 above or below the gift.
  GetNode().SetY(isAbove ? distance : -distance);
  _view.bottomArrow->SetActive(isAbove);
  _view.topArrow->SetActive(!isAbove);

  const bool widensLeft = horizontal == RewardBalloonHorizontalLocation::LEFT;
  // The pivot is the edge that stays put. When widening left, the right edge stays at x = 120 and
  // longer contents reach further left.
  _view.items->SetPivot({widensLeft ? 1 : 0, 0.5f});
  _itemsX = widensLeft ? OVERHANG : -OVERHANG;
  EditRewardContainer(rewardInfo);
}

void RewardBalloonController::EditRewardContainer(const RewardInfo& rewardInfo) {
  // The old entries go first, so a repeated call replaces the contents instead of adding to them.
  _view.items->DestroyChildren();
  for (const Reward& reward : rewardInfo.rewards) {
    if (!IsFlower(reward.itemType)) ShowReward(Instantiate("Widgets/RewardBalloonItem", *_view.items), reward);
  }
}

void RewardBalloonController::BalloonOpeningAnimation() {
  Node& balloon = GetNode();
  // The node stays active until the closing tween ends, so a call during closing is ignored too.
  if (balloon.IsActiveSelf()) return;
  balloon.SetActive(true);
  RaiseAboveNeighbours();
  KeepOnScreen();
  balloon.SetScale(0);
  balloon.ScaleTo(1, SCALE_SECONDS).With(Ease::OUT_BACK);
  Invoke(_rewardButtonStatusAction, true);
}

void RewardBalloonController::BalloonClosingAnimation() {
  Node& balloon = GetNode();
  // Without the second check, another touch during the shrinking would start it over from full
  // size.
  if (!balloon.IsActiveSelf() || _closing.IsActive()) return;
  Invoke(_rewardButtonStatusAction, false);
  // Closing may interrupt the opening. That tween is ended and the scale set to 1, so the two do
  // not compete.
  balloon.KillTweens();
  balloon.SetScale(1);
  _closing = balloon.ScaleTo(0, SCALE_SECONDS).With(Ease::IN_BACK).OnComplete([this] {
    GetNode().SetActive(false);
    Invoke(_rewardButtonStatusAction, true);
  });
}

void RewardBalloonController::OnUpdate(float) {
  if (Input::GetPointer().IsDown()) BalloonClosingAnimation();
}

// This also frees it from the mask of a list that the gift is in.
void RewardBalloonController::RaiseAboveNeighbours() {
  // The search starts at the parent to pass over the balloon's own override, which would otherwise
  // raise the order by one more at each opening.
  const auto* screen = GetNode().Parent()->GetInParents<SortingOverride>();
  const Sorting sorting = screen ? screen->GetSorting() : Sorting();
  GetNode().Get<SortingOverride>()->Set(sorting.layer, sorting.order + 1);
}

void RewardBalloonController::KeepOnScreen() {
  // The last closing left the scale at 0, where the bounds would have no width. Resetting x as
  // well drops the shift of an earlier opening, and the layout is rebuilt so that the bounds match
  // the current contents.
  GetNode().SetScale(1);
  _view.items->SetX(_itemsX);
  _view.items->RebuildLayout();
  const Rect bounds = _view.items->WorldBounds();
  const float edge = Scene::Get().WindowSize().x / 2 - SCREEN_MARGIN;
  // World x = 0 is taken as the middle of the window. At a width of 1080 the edge is 524, so
  // contents that begin at -560 move right by 36 and contents that end at 600 move left by 76.
  // Just the items move, and the arrow keeps pointing at the gift.
  const float shift = std::max(-edge - bounds.min.x, 0.0f) - std::max(bounds.max.x - edge, 0.0f);
  _view.items->SetWorldPosition(_view.items->WorldPosition() + Vec2(shift, 0));
}

}  // namespace loramel
