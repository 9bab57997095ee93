/*
 * Holds a group's alpha and pointer flags; fades and SetShown both change the alpha through
 * SetAlpha, which clamps it and marks only real changes.
 */
#include "engine/scene/canvas_group.h"

namespace loramel {

void CanvasGroup::SetAlpha(float alpha) {
  alpha = Clamp01(alpha);
  if (alpha != std::exchange(_alpha, alpha)) MarkDirty();
}

Tween CanvasGroup::Fade(float alpha, float seconds) {
  return TweenProperty(
      *this, [this] { return _alpha; }, [this](float value) { SetAlpha(value); }, alpha, seconds);
}

void CanvasGroup::SetShown(bool shown) {
  SetAlpha(shown ? 1 : 0);
  _interactable = _blocksPointer = shown;
}

bool CanvasGroup::AllowInteraction(const Node& node) {
  const auto* group = node.Get<CanvasGroup>();
  // One refusal is final, whatever the groups above it allow.
  if (group && group->IsEnabled() && !group->_interactable) return false;
  return !node.Parent() || AllowInteraction(*node.Parent());
}

}  // namespace loramel
