/*
 * Plays a demonstration of filling five stars and then takes the player's own rating. The
 * demonstration shares one timeline with the popup's opening scale, so the first tap on a star has
 * to stop it and put the scales right before the chosen stars are drawn. Confirming asks for the
 * store's review or just closes.
 */
#include "popups/rate_us/rate_us_popup.h"

#include "core/popups/popup_animations.h"
#include "popups/rate_us/rate_us_review_manager.h"

namespace loramel {
namespace {

// Must match the buttons under "stars": at() throws if there are fewer, and back() is taken for
// the fifth.
constexpr int STAR_COUNT = 5;

// The demonstration, in seconds from its start.
constexpr float FADE_IN_AT[STAR_COUNT] = {0.25f, 0.4f, 0.55f, 0.65f, 0.8f};
constexpr float PARTICLES_AT = 0.95f;
constexpr float LAST_STAR_PUNCH_AT = 1;
// The first fade-out waits for the last star's punch, which runs from 1 to 1.25.
constexpr float FADE_OUT_AT[STAR_COUNT] = {1.5f, 1.6f, 1.7f, 1.8f, 1.9f};
constexpr float STEP_SECONDS = 0.25f;
constexpr float LAST_STAR_PUNCH = 0.2f;

}  // namespace

void RateUsPopup::Initialize() {
  for (int star = 0; star < STAR_COUNT; ++star) {
    // Stars are numbered from 0 here, but a click reports a count from 1 to 5.
    _view.starButtons.at(star)->AddListener(*this, [this, star] { OnStarClicked(star + 1); });
  }
  _view.confirmButton->AddListener(*this, &RateUsPopup::OnConfirmButtonClicked);
}

void RateUsPopup::Open() {
  // Nobody has to sit through the demonstration.
  SetInteractable(true);
  _currentClickedStar = 0;
  ShowStars();
}

void RateUsPopup::AnimateOpening(Action onComplete) {
  const Sequence timeline = Sequence(Phase()).Append(PopupOpeningScaleAnimation(*_view.rectTransform));
  for (int star = 0; star < STAR_COUNT; ++star) {
    Image& image = *_view.starButtons[star]->iconImage;
    // Insert places a tween by its time from the start of the timeline, so the stars overlap the
    // opening scale.
    timeline.Insert(FADE_IN_AT[star], image.Fade(1, STEP_SECONDS));
    timeline.Insert(FADE_OUT_AT[star], image.Fade(0, STEP_SECONDS));
  }
  Node& lastStar = _view.starButtons.back()->iconImage->GetNode();
  _demonstration = timeline.CallAt(PARTICLES_AT, [this] { _view.starParticleSystems->Play(); })
                       .Insert(LAST_STAR_PUNCH_AT, lastStar.PunchScale(LAST_STAR_PUNCH, STEP_SECONDS, 1))
                       .OnComplete(std::move(onComplete));
}

// A killed tween leaves its target where it was, so a tap at 1.1 seconds would freeze the last
// star in mid-punch without the reset.
void RateUsPopup::KillOpeningAnimation() {
  _demonstration.Kill();
  _view.starParticleSystems->Stop();
  _view.rectTransform->SetScale(1);
  _view.starButtons.back()->iconImage->GetNode().SetScale(1);
}

void RateUsPopup::ShowStars() {
  for (int star = 0; star < STAR_COUNT; ++star) {
    // A count of 3 fills stars 0 to 2 and empties 3 and 4.
    _view.starButtons[star]->iconImage->SetAlpha(star < _currentClickedStar ? 1 : 0);
  }
}

void RateUsPopup::OnStarClicked(int starCount) {
  // Comes first, or fades still running would overwrite what ShowStars sets.
  KillOpeningAnimation();
  _currentClickedStar = starCount;
  ShowStars();
  if (starCount == STAR_COUNT) _view.starParticleSystems->Play();
}

void RateUsPopup::OnConfirmButtonClicked() {
  // Also covers a press before any star is chosen, when the count is 0.
  if (_currentClickedStar < STAR_COUNT) return ClosePopup();
  // Blocks further presses while the store is working, so one confirmation starts one review.
  SetInteractable(false);
  RateUsReviewManager::RateUs(Phase().WhileAlive([this] { ClosePopup(); }));
}

}  // namespace loramel
