/*
 * Draws one tier's card as it was last shown and animates its filling and its claim. Show has to
 * come first, since it stores the range and rewards that the animations use. A claim either opens
 * the gift box panel and waits for it to close, or sends the rewards flying; the card then takes
 * on its claimed look and its arrow fills. The visit passed in owns the claim's tweens, which ties
 * them to the popup's showing.
 */
#include "events/word_master/daily_word_master_quest_popup_reward_holder.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "payloads/feedback.h"
#include "popups/rewards/box_claim_panel.h"

namespace loramel {
namespace {

constexpr float FULL_HEIGHT = 270;
constexpr Color EMPTY_FILL_COLOR = Color::FromRgb(0x68E777);
constexpr Color FULL_FILL_COLOR = Color::FromRgb(0x00C618);
constexpr Color GRAND_PRIZE_TEXT_COLOR = Color::FromRgb(0x344262);
constexpr Color CLAIMED_GRAND_PRIZE_COLOR = Color::FromRgb(0x67E777);
constexpr Color CLAIMED_GRAND_PRIZE_TEXT_COLOR = Color::FromRgb(0x004708);

constexpr float FILL_SECONDS = 0.75f;
constexpr float TURN_SECONDS = 0.25f;
constexpr float TICK_TIME = 0.15f;
constexpr float TICK_OVERSHOOT = 4;
constexpr float TICK_BURST_TIME = 0.3f;

}  // namespace

void DailyWordMasterQuestPopupRewardHolder::Show(TierRange range, const Rewards& rewards, int shownProgress) {
  _range = range;
  _rewards = rewards;
  // Judged by the shown progress, so a tier whose words are found but not yet shown is drawn
  // unclaimed and can still fill.
  const bool claimed = shownProgress >= range.end;
  const float fraction = range.Fraction(shownProgress);
  _view.baseTable->SetActive(!claimed);
  // Height and colour follow the same fraction: 0.4 gives a mask 108 high and a colour 0.4 of the
  // way to full.
  _view.fillMask->SetHeight(fraction * FULL_HEIGHT);
  _view.fillImage->SetColor(Lerp(EMPTY_FILL_COLOR, FULL_FILL_COLOR, fraction));
  _view.claimedTableImage->SetAlpha(claimed ? 1 : 0);
  _view.tickImage->SetAlpha(claimed ? 1 : 0);
  _view.thresholdText->SetNumber(range.end);
  if (_view.arrow) _view.arrow->SetClaimed(claimed);
  if (_view.grandPrizeText) {
    _view.grandPrizeTableImage->SetColor(claimed ? CLAIMED_GRAND_PRIZE_COLOR : Color::WHITE);
    _view.grandPrizeText->SetColor(claimed ? CLAIMED_GRAND_PRIZE_TEXT_COLOR : GRAND_PRIZE_TEXT_COLOR);
  }
  ShowItems(claimed);
  GetNode().SetActive(true);
}

void DailyWordMasterQuestPopupRewardHolder::ShowItems(bool claimed) {
  // Hides what an earlier showing may have left, as the loop below switches on just the items it
  // needs.
  for (const auto& item : _view.items) item->GetNode().SetActive(false);
  if (claimed) return;
  const Rewards shown = IsGiftBox() ? Rewards{{ItemType::GIFT_BOX}} : _rewards;
  // The card needs at least as many items as there are rewards to show; a gift box takes one,
  // whatever it holds.
  for (size_t i = 0; i < shown.size(); ++i) _view.items[i]->Show(shown[i], IsGrandPrize());
}

void DailyWordMasterQuestPopupRewardHolder::SetRewardItemSparkParticleStatus(bool on) {
  for (const auto& item : _view.items) item->SetSparkleParticleStatus(on);
}

Tween DailyWordMasterQuestPopupRewardHolder::ProgressFillAnimation(int progress) {
  // Uses the formula of Show, so the tween ends at the height and colour that Show would draw for
  // this progress.
  const float fraction = _range.Fraction(progress);
  return Sequence(*this)
      .Append(_view.fillMask->ResizeY(fraction * FULL_HEIGHT, FILL_SECONDS))
      .Join(_view.fillImage->ColorTo(Lerp(EMPTY_FILL_COLOR, FULL_FILL_COLOR, fraction), FILL_SECONDS));
}

Routine DailyWordMasterQuestPopupRewardHolder::RewardClaimAnimation(const Owner& visit) {
  if (IsGiftBox()) {
    co_await OpenGiftBox();
  } else {
    // Every reward hands the card its turn as it flies off, so the tick pops for each one. Only the first reward's
    // turn carries the popup on.
    for (size_t i = 0; i < _rewards.size(); ++i) {
      _view.items[i]->RewardItemClaimAnimation(i == 0).OwnedBy(visit);
      // Started, not awaited, since waiting here would hold back the flights of the rewards after
      // it.
      if (i > 0) StartRoutine(visit, TurnAfterHandOver(visit));
    }
    co_await Seconds(DailyWordMasterQuestPopupRewardItem::HAND_OVER_SECONDS);
  }
  co_await Turn(visit);
}

Routine DailyWordMasterQuestPopupRewardHolder::TurnAfterHandOver(const Owner& visit) {
  co_await Seconds(DailyWordMasterQuestPopupRewardItem::HAND_OVER_SECONDS);
  co_await Turn(visit);
}

Routine DailyWordMasterQuestPopupRewardHolder::Turn(const Owner& visit) {
  co_await RewardHolderClaimAnimation().OwnedBy(visit);
  // Awaited after the card's own turn, so the path lights up from a card that already looks
  // claimed.
  if (_view.arrow) co_await _view.arrow->ArrowClaimAnimation().OwnedBy(visit);
}

Routine DailyWordMasterQuestPopupRewardHolder::OpenGiftBox() {
  // ShowItems has put the gift box picture into the first item.
  const DailyWordMasterQuestPopupRewardItem& box = *_view.items.front();
  OpenPopup<BoxClaimPanel>({.giftBoxRectTransform = box.Picture(),
                            .rewards = _rewards,
                            .boxClaimAnimationType = BoxClaimAnimationType::SCALE});
  box.GetNode().SetActive(false);
  // Holds the routine until the panel is gone, so the card does not turn, nor the next tier fill,
  // behind it.
  co_await Until([] { return !Service<PopupManager>().IsPopupOpened<BoxClaimPanel>(); });
}

Tween DailyWordMasterQuestPopupRewardHolder::RewardHolderClaimAnimation() {
  Node& tick = _view.tickImage->GetNode();
  // Show hides the tick by its alpha and leaves its scale alone, so it must be shrunk here to pop,
  // also when a further reward repeats the turn.
  tick.SetScale(0);
  const Sequence sequence = Sequence(*this)
                                .Append(_view.claimedTableImage->Fade(1, TURN_SECONDS))
                                .Join(_view.tickImage->Fade(1, TURN_SECONDS));
  if (_view.grandPrizeText) {
    sequence.Join(_view.grandPrizeTableImage->ColorTo(CLAIMED_GRAND_PRIZE_COLOR, TURN_SECONDS))
        .Join(_view.grandPrizeText->ColorTo(CLAIMED_GRAND_PRIZE_TEXT_COLOR, TURN_SECONDS));
  }
  const auto burst = [this] {
    Fire<DailyWordMasterQuestRewardTickUpEvent>();
    _view.tickParticle->Play();
  };
  // The tick grows from 0.15 to 0.4 seconds, outlasting the 0.25 second fade, and the burst at 0.3
  // falls within its growth. The unclaimed table goes last, when the claimed one has fully faded
  // in over it.
  return sequence.Insert(TICK_TIME, tick.ScaleTo(1, TURN_SECONDS).With(Ease::OUT_BACK, TICK_OVERSHOOT))
      .CallAt(TICK_BURST_TIME, burst)
      .Call([this] { _view.baseTable->SetActive(false); });
}

}  // namespace loramel
