/*
 * Plays the result's score change with a single tween: the arena receives the bar ratio and the
 * numbers, while the seam particles and shines are driven through the view.
 */
#include "events/competitive/versus/popups/versus_score_fill.h"

#include "core/services/event_bus.h"
#include "events/competitive/versus/popups/versus_arena.h"
#include "events/competitive/versus/popups/versus_main_popup.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

// In double, which holds every int: a float rounds the largest score up past what an int holds.
int CountAt(int from, int to, float t) {
  // From 0 to 5 at t = 0.5 gives 2.5 and shows 3.
  return static_cast<int>(std::lround(std::lerp(static_cast<double>(from), static_cast<double>(to), double{t})));
}

}  // namespace

void VersusScoreFill::Play(const Owner& owner, VersusScores from, VersusScores to, Action onComplete) {
  const float fromRatio = VersusMainPopup::Ratio(from.user, from.bot);
  const float toRatio = VersusMainPopup::Ratio(to.user, to.bot);
  _seam.Play(*_view.seamParticle, *_view.playerProgressBar, *_view.opponentProgressBar);
  FlashTheGainer(from, to);
  Fire(VersusSoundEvent{SoundType::PVP_BAR_INCREASE});

  // The callbacks use this object, its view and its arena, so these must live until the tween ends
  // or the owner stops it. The ratio is interpolated, not recomputed from the numbers: from 2:2 to
  // 6:2 the halfway ratio is 0.625, while the counters show 4:2.
  TweenValue(*_view.playerProgressBar, 0.0f, 1.0f, VersusMainPopup::PROGRESS_FILL_DURATION,
             [=, this](float t) {
               _arena.SetBars(Lerp(fromRatio, toRatio, t));
               _arena.SetScores(CountAt(from.user, to.user, t), CountAt(from.bot, to.bot, t));
               _seam.Follow(*_view.seamParticle, *_view.playerProgressBar, *_view.opponentProgressBar);
             })
      .With(Ease::LINEAR)
      .OwnedBy(owner)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        _seam.Stop(*_view.seamParticle);
        VersusBarShineHelper::Hide(*_view.playerBarShine);
        VersusBarShineHelper::Hide(*_view.opponentBarShine);
        Invoke(onComplete);
      });
}

// Compares gains rather than totals, so a trailing side can shine; equal gains hide both shines,
// including one left from before.
void VersusScoreFill::FlashTheGainer(VersusScores from, VersusScores to) {
  const int userGain = to.user - from.user;
  const int botGain = to.bot - from.bot;
  for (const auto& [shine, gains] : {std::pair{_view.playerBarShine.Get(), userGain > botGain},
                                     std::pair{_view.opponentBarShine.Get(), botGain > userGain}}) {
    if (gains) {
      VersusBarShineHelper::Flash(*shine);
    } else {
      VersusBarShineHelper::Hide(*shine);
    }
  }
}

}  // namespace loramel
