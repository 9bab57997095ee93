/*
 * Shows a count as text and fills a bar to the same share, at once or by a tween. Each change
 * first kills the tweens running on the fill, so the newest one decides where the bar ends.
 */
#include "widgets/bars/progress_bar_controller.h"

#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {
namespace {

float Fraction(int progress, int total) {
  return InverseLerp(0, static_cast<float>(total), static_cast<float>(progress));
}

}  // namespace

ProgressBarController::ProgressBarController(Node& node)
    : Component(node), _fill(View(node).Bind("fill")), _text(View(node).Bind("label")) {}

void ProgressBarController::SetProgress(int currentProgress, int totalProgress) {
  _currentMaxProgress = totalProgress;
  _text->SetText(fmt::format("{}/{}", currentProgress, totalProgress));
  _fill->KillTweens();
  _fill->SetFill(Fraction(currentProgress, totalProgress));
}

Tween ProgressBarController::AnimateToProgressFraction(int targetProgress, int totalProgress, float duration,
                                                       Action onComplete) {
  // The total is not stored here: after SetProgress(3, 5) and an animation to 2 of 10, the shorter
  // ResetWithAnimation goes to 0/5.
  _text->SetText(fmt::format("{}/{}", targetProgress, totalProgress));
  _fill->KillTweens();
  return _fill->FillTo(Fraction(targetProgress, totalProgress), duration).OnComplete(std::move(onComplete));
}

void ProgressBarController::ResetWithAnimation(float duration, int targetMaxProgress) {
  // Stored first, because the shorter overload reads it.
  _currentMaxProgress = targetMaxProgress;
  ResetWithAnimation(duration);
}

}  // namespace loramel
