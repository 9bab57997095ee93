/*
 * Shows the collected progress as a count and a ring, either at once or as an animated gain. Two
 * stored numbers drive it, the progress and the part of it already shown, and their difference is
 * the gain. Every way of showing it marks the progress as shown, so a gain plays once. The track
 * gives the tier to which count and ring refer.
 */
#include "events/shared/menu_collectible_button.h"

#include "core/prefs/player_prefs_manager.h"

namespace loramel {
namespace {

// Both ends of the ring lie behind the plate.
constexpr float EMPTY_FILL = 0.15f;
constexpr float FULL_FILL = 0.85f;
constexpr float PASSED_FILL = 0.9f;
constexpr float COUNT_SECONDS = 0.5f;
constexpr float FILL_SECONDS = 0.5f;

// In a tier from 10 to 30, progress 15 is a quarter of the way and fills the ring to 0.325; the
// counter then reads 5/20.
float FillOf(TierRange range, int progress) { return Lerp(EMPTY_FILL, FULL_FILL, range.Fraction(progress)); }

}  // namespace

MenuCollectibleButton::MenuCollectibleButton(Node& node, PlayerPrefKeys progressKey, PlayerPrefKeys shownProgressKey)
    : MenuEventButton(node),
      _holder(node),
      _animations(_holder),
      _progressKey(progressKey),
      _shownProgressKey(shownProgressKey) {}

void MenuCollectibleButton::ShowProgress() {
  if (!IsClaimAvailable(Progress())) return ShowProgressPlate();
  MarkProgressShown();
  _animations.ShowClaimPlate();
}

void MenuCollectibleButton::ShowProgressPlate() {
  MarkProgressShown();
  const int progress = Progress();
  const TierRange range = Track().RangeAt(progress);
  _animations.ShowBasePlate(false);
  _holder.progressFillImage->SetFill(FillOf(range, progress));
  SetCounter(progress - range.start, range.Size());
}

void MenuCollectibleButton::ShowCompleted() {
  MarkProgressShown();
  _animations.ShowBasePlate(true);
  _holder.progressFillImage->SetFill(1);
}

void MenuCollectibleButton::ItemGainAnimation() {
  // Must be read before the progress is marked as shown, which makes both numbers equal.
  const int from = ShownProgress();
  const int to = Progress();
  if (to <= from) return;
  // At once, so that leaving the home page and coming back cannot start the same gain again.
  MarkProgressShown();

  // A gain that passes a tier counts only to that tier's end.
  const TierRange range = Track().RangeAt(from);
  // With thresholds 10 and 30, a gain from 7 to 14 counts from 7/10 to 10/10, though the flying
  // text says +7.
  const bool passesTier = Track().RangeAt(to) != range;
  const bool wasClaimAvailable = IsClaimAvailable(from);
  const auto count = [this, range](float progress) { SetCounter(RoundToInt(progress) - range.start, range.Size()); };
  const Tween countUp = TweenValue<float>(*this, from, std::min(to, range.end), COUNT_SECONDS, count);
  // Reaching the last threshold leaves the range unchanged, so the ring then stops at FULL_FILL
  // unless a claim was already waiting.
  const float fill = passesTier || wasClaimAvailable ? PASSED_FILL : FillOf(range, to);

  _animations.Gain({.amount = to - from, .OnItemHitSoundAction = [this] { OnItemHit(); }, .countUp = countUp})
      .Append(_holder.progressFillImage->FillTo(fill, FILL_SECONDS))
      .OnComplete([this, wasClaimAvailable, to] {
        // Swaps only if this gain made the reward available; one that was waiting before leaves
        // the plates as they are.
        if (!wasClaimAvailable && IsClaimAvailable(to)) _animations.SwapToClaimPlate();
      });
}

int MenuCollectibleButton::Progress() const { return PlayerPrefsManager::GetInt(_progressKey); }

int MenuCollectibleButton::ShownProgress() const { return PlayerPrefsManager::GetInt(_shownProgressKey); }

void MenuCollectibleButton::MarkProgressShown() { PlayerPrefsManager::SetInt(_shownProgressKey, Progress()); }

void MenuCollectibleButton::SetCounter(int count, int size) {
  _holder.baseTableText->SetText(fmt::format("{}/{}", count, size));
}

}  // namespace loramel
