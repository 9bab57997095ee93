/*
 * Maps progress onto a bar whose segments are equally wide, whatever each is worth, and sets or
 * tweens the fill to the result.
 */
#include "widgets/bars/split_progress_bar_controller.h"

#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

SplitProgressBarController::SplitProgressBarController(Node& node) : Component(node), _fill(View(node).Bind("fill")) {}

void SplitProgressBarController::SetProgress(int currentProgress) {
  _fill->KillTweens();
  _fill->SetFill(GetVisualFraction(currentProgress));
}

Tween SplitProgressBarController::AnimateToProgress(int targetProgress, float duration, Action onComplete) {
  _fill->KillTweens();
  return _fill->FillTo(GetVisualFraction(targetProgress), duration).OnComplete(std::move(onComplete));
}

float SplitProgressBarController::GetVisualFraction(int progress) const {
  if (_segmentEnds.empty()) return 0;
  // Clamped to the last end, the progress is sure to find its segment below.
  progress = std::min(std::max(progress, 0), GetMaxProgress());
  const auto end = std::ranges::find_if(_segmentEnds, [&](int segmentEnd) { return progress <= segmentEnd; });
  const auto index = end - _segmentEnds.begin();
  const int start = index == 0 ? 0 : *std::prev(end);
  // With ends at 10, 30 and 100, a progress of 20 is halfway through the second segment, which
  // gives (1 + 0.5) / 3 = 0.5. A first end of 0 makes a segment without length, which counts as
  // full.
  const float within = *end > start ? static_cast<float>(progress - start) / static_cast<float>(*end - start) : 1;
  return (static_cast<float>(index) + within) / static_cast<float>(_segmentEnds.size());
}

}  // namespace loramel
