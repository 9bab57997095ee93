/*
 * Plays the track's progress as a loop. Selecting the page counts new flowers and fills the bar;
 * if the stage is full, the reward is paid, the track moves to the next stage and the gift panel
 * opens. Closing that panel starts the same steps again, until a stage is left unfilled. The first
 * visit puts a tutorial in front, and the menu state is set to ANIMATION for the tutorial and for
 * each claim.
 */
#include "menu/collection/collection_reward_track.h"

#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "menu/collection/collection_progress_manager.h"
#include "menu/menu_state_handler.h"
#include "payloads/economy.h"
#include "payloads/menu.h"
#include "popups/rewards/box_claim_panel.h"
#include "popups/tutorial/tutorial_panel.h"

namespace loramel {
namespace {

using Progress = CollectionProgressManager;

constexpr float FILL_DELAY = 0.5f;
constexpr float FILL_SECONDS = 0.25f;
constexpr float FULL_BAR_SECONDS = 0.25f;

// Counted from the selection of the page, so it includes the wait for the page's arrival.
constexpr float TUTORIAL_DELAY = 1.5f;
// The balloon is aimed as its panel opens, so that waits for the page to slide into place.
constexpr float PAGE_ARRIVAL_SECONDS = 0.6f;
constexpr float TUTORIAL_BALLOON_OFFSET = 275;

}  // namespace

CollectionRewardTrack::CollectionRewardTrack(Node& node, MenuStateHandler& stateHandler)
    : Component(node),
      _view(node),
      _stateHandler(stateHandler),
      _shownProgress(Progress::GetCurrentCollectionProgress()) {
  _view.giftBox->Initialize(Progress::GetRewardInfo());
  _view.giftBox->SetRewardButtonForMenuModule(true);
  _view.progressBar->SetProgress(_shownProgress, Progress::GetCurrentTotalProgress());
}

void CollectionRewardTrack::OnPageSelected() {
  if (PlayerPrefsManager::GetBool(PlayerPrefKeys::COLLECTION_TUTORIAL)) return AnimateCollectionProgress();
  // Stored before the panel opens, so the tutorial is not started again even if the player leaves
  // before seeing it.
  PlayerPrefsManager::SetBool(PlayerPrefKeys::COLLECTION_TUTORIAL, true);
  _stateHandler.ChangeMenuState(MenuState::ANIMATION);
  Delay(*this, PAGE_ARRIVAL_SECONDS, [this] { OpenTutorial(); });
}

void CollectionRewardTrack::OpenTutorial() {
  // The panel opens 0.6 s after the selection and holds its animation back for the remaining 1.5 -
  // 0.6 = 0.9 s.
  OpenPopup<TutorialPanel>({.balloonPlacement = BalloonPlacement::DOWN,
                            .targetRectTransform = GetNode(),
                            .balloonHolderPositionOffset = TUTORIAL_BALLOON_OFFSET,
                            .tutorialString = Localize("collectionProgressTutorialText"),
                            .delayOpeningAnimation = TUTORIAL_DELAY - PAGE_ARRIVAL_SECONDS,
                            .isFadePanelButtonEnable = true},
                           WhileAlive([this] {
                             _stateHandler.ChangeMenuState(MenuState::IDLE);
                             AnimateCollectionProgress();
                           }));
}

void CollectionRewardTrack::AnimateCollectionProgress() {
  Progress::CountNewFlowers();
  const int progress = Progress::GetCurrentCollectionProgress();
  const int total = Progress::GetCurrentTotalProgress();
  const bool isClaimable = Progress::IsRewardClaimAvailable();
  // Unchanged progress needs no animation, but a full stage must go on to its claim even so. That
  // is the case when the bar was already full at construction. The exchange records the new value
  // either way.
  if (std::exchange(_shownProgress, progress) == progress && !isClaimable) return;

  // Captures the numbers by value, because it runs after the delay, when this method has returned.
  const auto fill = [=, this] { _view.progressBar->AnimateToProgressFraction(progress, total, FILL_SECONDS); };
  _animation.Kill();
  // The second wait covers the fill and a moment with the full bar, so a claim follows 0.5 + 0.25
  // + 0.25 = 1 s after the start.
  _animation = Sequence(*this).Wait(FILL_DELAY).Call(fill).Wait(FILL_SECONDS + FULL_BAR_SECONDS);
  if (!isClaimable) return;
  _stateHandler.ChangeMenuState(MenuState::ANIMATION);
  _animation.OnComplete([this] { GiftBoxClaimAction(); });
}

void CollectionRewardTrack::GiftBoxClaimAction() {
  // Must be read before the claim is recorded, which makes the next stage the current one.
  const RewardInfo rewardInfo = Progress::GetRewardInfo();
  Fire(CurrencyIncreaseEvent{rewardInfo});
  Progress::SetCollectionLastClaimedProgress();

  auto panel = std::make_shared<BoxClaimPanelProperties>();
  panel->giftBoxRectTransform = _view.giftBox->GetNode();
  panel->rewards = rewardInfo.rewards;
  panel->boxClaimAnimationType = BoxClaimAnimationType::SCALE;
  // Closing the panel looks for another full stage, so several are paid one panel at a time.
  panel->OnClose = WhileAlive([this] { AnimateCollectionProgress(); });
  Fire(OnGiftPanelOpenEvent{panel});

  // The next stage is shown empty, so 2 flowers to spare will fill the bar from 0 to 2 once the
  // panel closes.
  _shownProgress = 0;
  _view.progressBar->SetProgress(0, Progress::GetCurrentTotalProgress());
  _view.giftBox->EditRewardBalloonContainer(Progress::GetRewardInfo());
}

}  // namespace loramel
