#include "menu/level_progress/menu_level_progress_animations.h"

#include <fmt/format.h>

#include "widgets/effects/bar_gleam.h"

namespace loramel {
namespace {

constexpr float MAX_PROGRESS_BAR_LENGTH = 779;
// With one level left the fill is held back a little, so that the gift does not hide the gap.
constexpr float PROGRESS_BAR_ONE_LEFT_LENGTH = 755;

constexpr float STEP_LEAD_SECONDS = 0.2f;
constexpr float GROW_SECONDS = 0.4f;
constexpr float MAX_INTENSITY_PROP = 0.5f;
constexpr float RESET_LEAD_SECONDS = 0.5f;
constexpr float GIFT_GROW_SECONDS = 0.25f;

float FillOf(int done, int total) {
  if (total <= 0) return 0;
  const float length = total == done + 1 ? PROGRESS_BAR_ONE_LEFT_LENGTH : MAX_PROGRESS_BAR_LENGTH;
  return static_cast<float>(done) / static_cast<float>(total) * length / MAX_PROGRESS_BAR_LENGTH;
}

}  // namespace

void MenuLevelProgressAnimations::SetProgress(int done, int total) {
  Finish();
  _holder.root->SetScale(1);
  _holder.progressBarImage->SetFill(FillOf(done, total));
  ShowText(done, total);
}

void MenuLevelProgressAnimations::AnimateStep(int done, int total, float delay) {
  const float start = delay + STEP_LEAD_SECONDS;
  Begin()
      .CallAt(start, [=, this] { ShowText(done, total); })
      .Insert(start, _holder.root->ScaleTo(1, GROW_SECONDS).With(Ease::OUT_BACK))
      .Insert(start, BarGleam(*_holder.progressBarImage, MAX_INTENSITY_PROP, GleamEnd::DIM))
      .Insert(start + GROW_SECONDS, _holder.progressBarImage->FillTo(FillOf(done, total), FILL_SECONDS));
}

// The full band's count stays until the bar has drained, so that "0/6" never reads under a full bar.
void MenuLevelProgressAnimations::AnimateReset(int total) {
  const Sequence reset = Begin();
  _holder.giftBox->SetScale(0);
  _holder.giftBox->SetActive(true);
  reset.Wait(RESET_LEAD_SECONDS)
      .Append(_holder.giftBox->ScaleTo(1, GIFT_GROW_SECONDS).With(Ease::OUT_BACK))
      .Join(_holder.progressBarImage->FillTo(0, FILL_SECONDS))
      .Call([=, this] { ShowText(0, total); });
}

Sequence MenuLevelProgressAnimations::Begin() {
  Finish();
  return _progressSequence = Sequence(*this);
}

void MenuLevelProgressAnimations::ShowText(int done, int total) const {
  _holder.levelProgressText->SetText(fmt::format("{}/{}", done, total));
}

}  // namespace loramel
