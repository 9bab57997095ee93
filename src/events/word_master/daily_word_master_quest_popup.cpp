/*
 * Lays the tiers out as cards, then runs a routine that fills them in turn. The manager names the
 * next tier; the popup animates it and reports back through OnTierFilled, which saves the shown
 * progress and pays. The cards must be built before the routine starts, because it finds them by
 * tier index. Input is unlocked when both the opening animation and the filling are over,
 * whichever ends last.
 */
#include "events/word_master/daily_word_master_quest_popup.h"

#include "core/clock/countdown_text.h"
#include "core/localization/devad_localization.h"
#include "core/services/event_bus.h"
#include "core/utils/text_formatting.h"
#include "events/shared/event_day.h"
#include "events/word_master/daily_word_master_quest_manager.h"
#include "payloads/events.h"

namespace loramel {
namespace {

constexpr int CARDS_PER_ROW = 3;
// Two rows of three cards and the grand prize make seven, so changing one of the figures alone
// stops the build.
static_assert(2 * CARDS_PER_ROW + 1 == DailyWordMasterQuestManager::MAX_TIERS);

constexpr float FIRST_FILL_DELAY = 0.25f;
constexpr std::string_view WORDS_LEFT_COLOR = "#FF978F";

DailyWordMasterQuestManager& Quest() { return Service<DailyWordMasterQuestManager>(); }

DailyWordMasterArrowDirection DirectionAfter(int card, int cardCount) {
  using enum DailyWordMasterArrowDirection;
  // With five cards, 0 and 1 point right, 2 down to the second row, 3 left, and 4, the last, down
  // to the grand prize.
  if (card == cardCount - 1 || card == CARDS_PER_ROW - 1) return DOWN;
  return card < CARDS_PER_ROW ? RIGHT : LEFT;
}

}  // namespace

void DailyWordMasterQuestPopup::Initialize() {
  Subscribe<DailyWordMasterTimeChangeEvent>(*this, &DailyWordMasterQuestPopup::ShowTimeLeft);
  // The cards were built from the track that the reset replaces, so the popup closes instead of
  // redrawing them.
  Subscribe<DailyWordMasterQuestResetEvent>(*this, [this] { ClosePopup(); });
  _view.infoButton->AddListener(*this, [this] { _view.infoPopup->SetActive(true); });
  _view.infoPopupCloseButton->AddListener(*this, [this] { _view.infoPopup->SetActive(false); });
}

void DailyWordMasterQuestPopup::Open() {
  SetPopupInfoText();
  SetRewardProperties();
  ShowTimeLeft();
  _view.headerParticles->SetActive(true);
  _hasOpened = false;
  // Set before the opening animation ends, so that RefreshLock does not unlock the popup while
  // tiers still have to fill.
  _isFilling = Quest().GetTierToFill().has_value();
  if (_isFilling) StartRoutine(Phase(), FillTiers());
}

void DailyWordMasterQuestPopup::OnOpeningAnimationComplete() {
  _hasOpened = true;
  RefreshLock();
}

void DailyWordMasterQuestPopup::Close() {
  _view.headerParticles->SetActive(false);
  for (const auto& holder : _holders) holder->SetRewardItemSparkParticleStatus(false);
}

void DailyWordMasterQuestPopup::OnClosingAnimationComplete() {
  Invoke(_properties.buttonInitializeAction);
  Popup::OnClosingAnimationComplete();
}

void DailyWordMasterQuestPopup::SetPopupInfoText() {
  const int progress = Quest().GetCurrentProgress();
  // With 7 words in a tier that ends at 10, 3 are left; zero or less selects the finished text.
  const int wordsLeft = Quest().GetTrack().RangeAt(progress).end - progress;
  _view.popupInfoText->SetText(wordsLeft > 0 ? LocalizeCount("dailyWordMasterQuestPopupInfoText", wordsLeft,
                                                             WithColor(std::to_string(wordsLeft), WORDS_LEFT_COLOR))
                                             : Localize("dailyWordMasterQuestPopupFinishedInfoText"));
}

void DailyWordMasterQuestPopup::SetRewardProperties() {
  const RewardTrack& track = Quest().GetTrack();
  const int cardCount = track.TierCount() - 1;
  _view.firstRow->SetActive(cardCount > 0);
  _view.secondRow->SetActive(cardCount > CARDS_PER_ROW);

  _holders.clear();
  for (int card = 0; card < cardCount; ++card) {
    _holders.push_back(_view.Attach<DailyWordMasterQuestPopupRewardHolder>(fmt::format("card{}", card)));
    _holders.back()->PointArrow(DirectionAfter(card, cardCount));
  }
  // Goes in last, so that an index into the holders equals the tier's index.
  _holders.push_back(_view.grandPrize);
  for (int tier = 0; tier < track.TierCount(); ++tier) {
    // Drawn from the progress shown last time, not the current one, which leaves the new words for
    // FillTiers to animate.
    _holders[tier]->Show(track.RangeOfTier(tier), track.Tiers()[tier].rewards, Quest().GetShownProgress());
  }
}

void DailyWordMasterQuestPopup::ShowTimeLeft() {
  _view.timerText->SetText(ToCounterFormatWithTag(GetTimeUntilTomorrow()));
}

Routine DailyWordMasterQuestPopup::FillTiers() {
  co_await Seconds(FIRST_FILL_DELAY);
  // Asked anew each round, because OnTierFilled has just moved the shown progress on.
  while (const std::optional<int> tier = Quest().GetTierToFill()) {
    DailyWordMasterQuestPopupRewardHolder& holder = *_holders.at(*tier);
    Invoke(_properties.buttonInitializeAction);
    co_await holder.ProgressFillAnimation(Quest().GetCurrentProgress()).OwnedBy(Phase());
    // The payment is made before its animation starts, so a show that is cut off does not take the
    // reward back.
    if (Quest().OnTierFilled(*tier)) co_await holder.RewardClaimAnimation(Phase());
  }
  _isFilling = false;
  RefreshLock();
}

}  // namespace loramel
