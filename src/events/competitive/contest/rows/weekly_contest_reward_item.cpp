/*
 * Draws a rank's prize as a single icon with an amount or as a gift box, and plays the claim of
 * either. Initialize picks the form by the number of rewards and undoes what an earlier claim
 * moved, faded or hid. The claims then work on the reward it stored, so it has to come first.
 */
#include "events/competitive/contest/rows/weekly_contest_reward_item.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "payloads/feedback.h"
#include "popups/rewards/box_claim_panel.h"

namespace loramel {
namespace {

// The fade starts 0.3 s into the float and takes 0.2 s, so both end together at 0.5 s.
constexpr float FLOAT_HEIGHT = 100;
constexpr float FLOAT_SECONDS = 0.5f;
constexpr float FADE_AFTER = 0.3f;
constexpr float FADE_SECONDS = 0.2f;
constexpr float LINGER_SECONDS = 0.15f;
// The amount that an item the row cannot picture stands in for.
constexpr std::string_view UNKNOWN_ITEM_AMOUNT = "50";

}  // namespace

WeeklyContestRewardItem::WeeklyContestRewardItem(Node& node) : Component(node), _view(node) {}

void WeeklyContestRewardItem::Initialize(const RewardInfo& reward, int rank) {
  // A claim left running from the row's last use would go on moving and fading the item, and would
  // hide the new icon at its end.
  _claim.Kill();
  _reward = reward;
  GetNode().SetActive(!reward.rewards.empty());
  if (reward.rewards.empty()) return;

  // Reads _reward, so it has to follow the assignment above.
  const bool isGiftBox = IsGiftBox();
  // A claim that was cut short leaves the item somewhere on its way up.
  _view.rewardRectTransform->SetY(0);
  _view.iconObject->SetActive(!isGiftBox);
  _view.amountText->GetNode().SetActive(!isGiftBox);
  _view.giftBoxItem->GetNode().SetActive(isGiftBox);
  if (isGiftBox) {
    // Set up again every time, so that a row reused for another rank tells of that rank's prize.
    if (rank > 0) {
      _view.giftBoxItem->InitializeForRank(rank);
    } else {
      // Rank 0, the default argument, stands for no rank, so the box goes by the rewards
      // themselves.
      _view.giftBoxItem->Initialize(reward);
    }
    return;
  }

  // Exactly one reward is left here: none returned early, and two or more made a gift box.
  const loramel::Reward& item = reward.rewards.front();
  _view.iconImage->SetAlpha(1);
  _view.amountText->SetAlpha(1);
  switch (item.itemType) {
    case ItemType::COIN:
      _view.iconImage->SetSprite("icons/coin");
      _view.amountText->SetNumber(item.amount);
      break;
    case ItemType::HINT:
      _view.iconImage->SetSprite("icons/hint");
      _view.amountText->SetText("x" + std::to_string(item.amount));
      break;
    case ItemType::SECOND_HINT:
      _view.iconImage->SetSprite("icons/second_hint");
      _view.amountText->SetText("x" + std::to_string(item.amount));
      break;
    default:
      _view.iconImage->SetSprite("icons/coin");
      _view.amountText->SetText(UNKNOWN_ITEM_AMOUNT);
      break;
  }
}

void WeeklyContestRewardItem::SingleItemClaimAnimation(float delay, Action onComplete) {
  Node& rect = *_view.rewardRectTransform;
  // Kept in _claim so that Initialize can stop it.
  _claim = Sequence(*this)
               .Wait(delay)
               .Call([] { Fire<WeeklyContestSingleRewardClaimSoundEvent>(); })
               .Append(rect.MoveY(FLOAT_HEIGHT, FLOAT_SECONDS).With(Ease::OUT_SINE))
               .Insert(delay + FADE_AFTER, _view.iconImage->Fade(0, FADE_SECONDS))
               .Join(_view.amountText->Fade(0, FADE_SECONDS))
               .Wait(LINGER_SECONDS)
               .Call([this, onComplete = std::move(onComplete)] {
                 // Hidden before its place and alpha are put back, so the icon does not flash at
                 // its starting point.
                 _view.iconObject->SetActive(false);
                 _view.amountText->GetNode().SetActive(false);
                 _view.rewardRectTransform->SetY(0);
                 _view.iconImage->SetAlpha(1);
                 // Comes last, so that the reset above cannot overwrite what the callback does to
                 // this row.
                 Invoke(onComplete);
               });
}

void WeeklyContestRewardItem::GiftBoxClaimAnimation(Action onComplete) {
  OpenPopup<BoxClaimPanel>({.giftBoxRectTransform = _view.giftBoxItem->GetNode(),
                            .rewards = _reward.rewards,
                            .boxClaimAnimationType = BoxClaimAnimationType::SCALE,
                            .tapToSkipDelay = 0},
                           WhileAlive(std::move(onComplete)));
  // The popup has been given the box's node by now. The next Initialize with several rewards shows
  // the box again.
  _view.giftBoxItem->GetNode().SetActive(false);
}

}  // namespace loramel
