/*
 * Shows the milestones of a reward phase as gifts along a bar, fills the bar to the player's
 * progress and hands out the gifts that are due. Filling and claiming take turns: a finished fill
 * claims one gift, and closing that gift's panel starts the next fill, until no claim is left. The
 * progress last shown is kept in the preferences, so that a rebuilt bar starts from what the
 * player has seen.
 */
#include "menu/daily/daily_reward_bar.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "economy/daily_flowers/daily_flower_service.h"
#include "engine/templates/template_library.h"
#include "menu/menu_state_handler.h"
#include "payloads/daily.h"
#include "payloads/economy.h"
#include "payloads/menu.h"
#include "popups/rewards/box_claim_panel.h"
#include "widgets/effects/bar_gleam.h"

namespace loramel {
namespace {

constexpr float FILL_DELAY = 0.25f;
constexpr float FILL_SECONDS = 0.25f;
constexpr float MAX_INTENSITY_PROP = 0.5f;

float FillOf(int progress) {
  const std::vector<int> milestones = DailyGameMenuManager::GetRewardProgressList();
  // The last milestone is the full bar: with milestones 5, 10 and 20, a progress of 10 fills half.
  return milestones.empty() ? 0 : InverseLerp(0, static_cast<float>(milestones.back()), static_cast<float>(progress));
}

std::vector<int> DailyFlowersIn(const RewardInfo& gift) {
  std::vector<int> ids;
  for (const auto& [itemType, amount] : gift.rewards) {
    // For this item type the amount is the flower's id, not a quantity.
    if (itemType == ItemType::DAILY_FLOWER) ids.push_back(amount);
  }
  return ids;
}

}  // namespace

void DailyRewardBar::SetRewardItemProperties(bool isLocked) {
  for (const auto& item : std::exchange(_progressRewardItems, {})) item->GetNode().Destroy();
  const std::vector<int> milestones = DailyGameMenuManager::GetRewardProgressList();
  const std::vector<RewardInfo> gifts = DailyGameMenuManager::GetRewardInfoList();
  if (!gifts.empty()) {
    for (const int id : DailyFlowersIn(gifts.back())) Service<DailyFlowerService>().SetDailyFlowerSprite(id);
  }

  for (size_t i = 0; i < milestones.size(); ++i) {
    auto& item = Instantiate<ProgressRewardItem>("Widgets/ProgressRewardItem", GetNode());
    // Milestones and gifts are paired by index, so each milestone needs a gift at the same place
    // in the other list.
    item.Initialize(milestones[i], milestones.back(), gifts[i], RewardBallonVerticalLocation::UP, isLocked);
    item.SetRewardHolderPositionAndParent(*_view.track);
    item.SetRewardButtonForMenuModule(true);
    // New gifts take over the last setting, so a rebuild does not change whether they can be
    // pressed.
    item.SetRewardButtonInteractable(_areGiftsInteractable);
    _progressRewardItems.emplace_back(item);
  }
  _view.progressBarImage->SetFill(
      isLocked ? 0 : FillOf(PlayerPrefsManager::GetInt(PlayerPrefKeys::DAILY_PREVIOUS_PROGRESS)));
}

void DailyRewardBar::SetGiftsInteractable(bool interactable) {
  _areGiftsInteractable = interactable;
  for (const auto& item : _progressRewardItems) item->SetRewardButtonInteractable(interactable);
}

void DailyRewardBar::Gleam() { BarGleam(*_view.progressBarImage, MAX_INTENSITY_PROP, GleamEnd::OUT); }

void DailyRewardBar::AnimateDailyProgress(MenuStateHandler& stateHandler, Action onComplete) {
  // Set before the delayed fill begins, so the menu is already in this state while the player
  // waits for the gift.
  if (DailyGameMenuManager::IsRewardClaimAvailable()) stateHandler.ChangeMenuState(MenuState::ANIMATION);
  const int progress = DailyGameMenuManager::GetCurrentRewardProgress();
  const auto onFilled = [=, this, &stateHandler] {
    // Stored after the fill, so one that is cut short leaves the old value and the stretch is
    // shown again later.
    PlayerPrefsManager::SetInt(PlayerPrefKeys::DAILY_PREVIOUS_PROGRESS, progress);
    if (!DailyGameMenuManager::IsRewardClaimAvailable()) return Invoke(onComplete);
    // The panel's closing may come after the bar is gone, hence the guard around the next round.
    GiftBoxClaimAction(DailyGameMenuManager::GetCurrentRewardIndex(),
                       WhileAlive([=, this, &stateHandler] { AnimateDailyProgress(stateHandler, onComplete); }));
  };
  _view.progressBarImage->FillTo(FillOf(progress), FILL_SECONDS).After(FILL_DELAY).OnComplete(onFilled);
}

void DailyRewardBar::GiftBoxClaimAction(int index, Action onPanelClosed) {
  const std::vector<int> milestones = DailyGameMenuManager::GetRewardProgressList();
  const RewardInfo gift = DailyGameMenuManager::GetRewardInfoList().at(index);
  ProgressRewardItem& box = *_progressRewardItems.at(index);

  // The milestone is marked as claimed and the flowers are stored before the panel is asked for,
  // so neither depends on the player closing it.
  DailyGameMenuManager::SetDailyLastClaimedProgress(milestones[index]);
  for (const int id : DailyFlowersIn(gift)) {
    if (Service<DailyFlowerService>().SetDailyFlowerPrefs(id)) Fire<DailyFlowerClaimedEvent>();
  }
  box.GiftBoxClaimAnimation();
  Fire(CurrencyIncreaseEvent{gift});

  // With three milestones, index 2 is the last gift of the phase.
  const bool endsPhase = index + 1 == std::ssize(milestones);
  auto claim = std::make_shared<BoxClaimPanelProperties>();
  claim->giftBoxRectTransform = box.GetRewardItemRectTransform();
  claim->rewards = gift.rewards;
  claim->boxClaimAnimationType = BoxClaimAnimationType::SCALE;
  // The next phase's gifts wait for the panel, or their flower's picture would take the place of the one that it shows.
  claim->OnClose = WhileAlive([=, this] {
    // The rebuild has to come before the callback, which may start the next claim and look up its
    // box by index in the new list.
    if (endsPhase) SetRewardItemProperties(/*isLocked=*/false);
    onPanelClosed();
  });
  Fire(OnGiftPanelOpenEvent{claim});
  // The phase must have moved on by the time the panel closes, because the rebuild reads the lists
  // of the phase that is then current.
  if (endsPhase) DailyGameMenuManager::IncreasePhaseCount();
}

}  // namespace loramel
