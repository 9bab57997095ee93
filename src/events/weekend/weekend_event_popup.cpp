/*
 * Shows the event's track, pays the gifts that are due and plays their claims. Open takes a
 * picture of the old state, has the manager pay, and draws the old state; once the opening
 * animation calls back, PlayClaims moves the bar from there to the current progress, one gift at a
 * time. The texts have a running and a finished form, and only the running one follows the clock.
 */
#include "events/weekend/weekend_event_popup.h"

#include "core/clock/countdown_text.h"
#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "core/utils/text_formatting.h"
#include "events/weekend/weekend_event_manager.h"
#include "payloads/events.h"
#include "popups/rewards/box_claim_panel.h"

namespace loramel {
namespace {

constexpr float OPENING_SCALE = 0.8f;
constexpr float POP_SECONDS = 0.25f;
constexpr float OPENED_TIME = 0.1f;
constexpr float BAR_SECONDS = 0.5f;
constexpr float END_INFO_ALPHA = 0.4f;
constexpr float TEXTS_LEAVE_SECONDS = 0.2f;
constexpr float TEXTS_ENTER_TIME = 0.3f;
constexpr float TEXTS_ENTER_SECONDS = 0.5f;
constexpr std::string_view COUNT_COLOR = "#F2AA1D";

}  // namespace

void WeekendEventPopup::Open() {
  auto& event = Service<WeekendEventManager>();
  // This and the completion flag must be read before GiveRewards, which moves the popup's
  // progress. Read afterwards, the bar would start at its end and the due boxes would already be
  // open.
  const int shownProgress = event.GetPopupProgress();
  const bool wasCompleted = event.IsEventProgressCompleted();
  _track = event.GetParameters().track;
  _currentProgress = event.GetCurrentProgress();
  // The gifts are paid here, before any animation, so closing the popup early costs the player
  // nothing. The answered tiers only tell PlayClaims what to show.
  _claimIndexes = event.GiveRewards();
  Subscribe<WeekendEventFinishEvent>(Phase(), [this] { ClosePopup(); });

  ShowTrack(shownProgress);
  SetWeekendEventTheme(event.GetCurrentTheme());
  _view.eventEndInfoHolderImage->SetAlpha(wasCompleted ? END_INFO_ALPHA : 0);
  _view.infoText->SetAlpha(wasCompleted ? 1 : 0);
  if (wasCompleted) {
    ShowFinishedTexts();
  } else {
    ShowRunningTexts(event.GetCurrentTheme());
  }
}

void WeekendEventPopup::AnimateOpening(Action onComplete) {
  _view.rectTransform->SetScale(OPENING_SCALE);
  _view.heap->SetScale(OPENING_SCALE);
  // The callback runs at 0.1 s, while the panel is still growing until 0.25 s; the heap follows
  // from 0.1 s to 0.35 s.
  Sequence(Phase())
      .Insert(0, _view.rectTransform->ScaleTo(1, POP_SECONDS).With(Ease::OUT_BACK))
      .CallAt(OPENED_TIME, std::move(onComplete))
      .Insert(OPENED_TIME, _view.heap->ScaleTo(1, POP_SECONDS).With(Ease::OUT_BACK));
}

void WeekendEventPopup::OnOpeningAnimationComplete() {
  _view.openingParticle->Play();
  // The payment is already stored, so the menu button redraws with the new state behind the popup.
  Invoke(_properties.buttonInitializeAction);
  StartRoutine(Phase(), PlayClaims());
}

void WeekendEventPopup::SetWeekendEventTheme(const WeekendEventTheme& theme) {
  _view.backgroundImage->SetSprite(theme.backgroundSprite);
  _view.headerImage->SetSprite(theme.headerSprite);
  _view.headerText->SetKey(theme.TextKey("HeaderText"));
  _view.headerText->SetEdgeColor(theme.headerEdge);

  const SpritePtr icon = LoadSprite(theme.iconSprite);
  _view.progressBarEventImage->SetSprite(icon);
  for (const auto& image : _view.heapImages) image->SetSprite(icon);
  for (const auto& particles : _view.headerParticles) particles->SetSprite(icon);
}

void WeekendEventPopup::ShowTrack(int shownProgress) {
  std::vector<int> segmentEnds;
  for (int tier = 0; tier < std::ssize(_view.giftBoxes); ++tier) {
    Node& stop = _view.giftBoxes[tier]->GetNode();
    // Boxes beyond the track's tiers are hidden and get no segment.
    stop.SetActive(tier < _track.TierCount());
    if (!stop.IsActiveSelf()) continue;

    // Stops are spread evenly, whatever their thresholds: four tiers stand at 0.25, 0.5, 0.75 and
    // 1 of the width.
    const Vec2 anchor{static_cast<float>(tier + 1) / static_cast<float>(_track.TierCount()), 0.5f};
    stop.SetAnchors(anchor, anchor);
    const Milestone& milestone = _track.Tiers()[tier];
    _view.giftBoxes[tier]->Initialize(milestone, shownProgress >= milestone.threshold);
    segmentEnds.push_back(milestone.threshold);
  }
  _view.progressBar->SetSegments(std::move(segmentEnds));
  _view.progressBar->SetProgress(shownProgress);
}

void WeekendEventPopup::ShowRunningTexts(const WeekendEventTheme& theme) {
  // Counts from the current progress, not the shown one: at 35, in a range that ends at 50, 15 are
  // missing. The clamp keeps a negative number out of the text.
  const int missing = std::max(_track.RangeAt(_currentProgress).end - _currentProgress, 0);
  const std::string count = WithColor(WithFont(std::to_string(missing), "Black"), COUNT_COLOR);
  _view.bottomInfoText->SetText(LocalizeCount(theme.TextKey("BottomInfo1Text"), missing, count));
  _view.confirmButton->text->SetKey(_currentProgress > 0 ? "buttonContinueText" : "buttonStartText");

  // Writes the countdown now, since the next time event is still to come. Cancelling before
  // subscribing leaves a single subscription however often this runs.
  OnTimeChange();
  _timer.CancelAll();
  Subscribe<WeekendEventTimeChangeEvent>(_timer, [this] { OnTimeChange(); });
}

void WeekendEventPopup::ShowFinishedTexts() {
  _view.bottomInfoText->SetText(
      LocalizeCount("weeklyEventBottomInfo2Text", Service<WeekendEventManager>().FinishedUserCount()));
  _view.confirmButton->text->SetKey("buttonCompletedText");
  // Stops the countdown, as the next time event would otherwise write over the finished text.
  _timer.CancelAll();
  _view.timerText->SetText(Localize("buttonFinishedText"));
}

void WeekendEventPopup::OnTimeChange() {
  _view.timerText->SetText(ToCounterFormatWithTag(Service<WeekendEventManager>().GetEndTimeSpan()));
}

Routine WeekendEventPopup::PlayClaims() {
  // Presses stay off until all claims have played, as the steps below share the bar and the box
  // flag.
  SetInteractable(false);
  for (const int tier : _claimIndexes) co_await PlayClaim(tier);
  // A popup that opens on a completed event has no claims and shows its finished texts already, so
  // it skips the end animation. Otherwise the bar covers what lies past the last gift: with 30
  // claimed and 35 collected, it runs on from 30 to 35.
  if (!_claimIndexes.empty() && IsAllProgressFinished()) {
    co_await ProgressEndAnimation();
  } else {
    co_await _view.progressBar->AnimateToProgress(_currentProgress, BAR_SECONDS);
  }
  SetInteractable(true);
}

Routine WeekendEventPopup::PlayClaim(int tier) {
  const Milestone& milestone = _track.Tiers()[tier];
  co_await _view.progressBar->AnimateToProgress(milestone.threshold, BAR_SECONDS);
  co_await NextFrame();

  // Set before the panel opens, so that the wait below cannot pass until the closing callback
  // clears it. The callback is bound to this popup's phase, because it writes to a member.
  _isBoxOpen = true;
  OpenPopup<BoxClaimPanel>({.giftBoxRectTransform = _view.giftBoxes[tier]->TakeBox(),
                            .rewards = milestone.rewards,
                            .boxClaimAnimationType = BoxClaimAnimationType::SCALE},
                           Phase().WhileAlive([this] { _isBoxOpen = false; }));
  co_await Until([this] { return !_isBoxOpen; });
  _view.giftBoxes[tier]->TickAppear();
}

// The old texts are gone at 0.2 s, which is when ShowFinishedTexts swaps them out of sight. The
// button then grows back while the end info fades in, and the info text follows from 0.3 s.
Tween WeekendEventPopup::ProgressEndAnimation() {
  Node& button = *_view.confirmButton->holderRectTransform;
  return Sequence(Phase())
      .Append(_view.bottomInfoText->Fade(0, TEXTS_LEAVE_SECONDS))
      .Join(button.ScaleTo(0, TEXTS_LEAVE_SECONDS))
      .Call([this] { ShowFinishedTexts(); })
      .Append(button.ScaleTo(1, POP_SECONDS).With(Ease::OUT_BACK))
      .Join(_view.eventEndInfoHolderImage->Fade(END_INFO_ALPHA, TEXTS_ENTER_SECONDS))
      .Insert(TEXTS_ENTER_TIME, _view.infoText->Fade(1, TEXTS_ENTER_SECONDS))
      .Join(_view.bottomInfoText->Fade(1, TEXTS_ENTER_SECONDS));
}

void WeekendEventPopup::OnConfirmButtonClick() {
  ClosePopup();
  // With all progress finished the button only closes the popup; otherwise it also starts play.
  if (!IsAllProgressFinished()) Invoke(_properties.OnPlayButtonClicked);
}

}  // namespace loramel
