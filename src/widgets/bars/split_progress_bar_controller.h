#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Image;

// Fills a `Shared/ProgressBar` through segments of unequal worth but equal width, so that a track's milestones stand at
// even steps. Without segments it stays empty.
class SplitProgressBarController final : public Component {
 public:
  explicit SplitProgressBarController(Node& node);

  // The progress at which each segment ends, ascending.
  void SetSegments(std::vector<int> segmentEnds) { _segmentEnds = std::move(segmentEnds); }
  int GetMaxProgress() const { return _segmentEnds.empty() ? 0 : _segmentEnds.back(); }

  void SetProgress(int currentProgress);
  // A later change of the bar ends this one without its callback.
  Tween AnimateToProgress(int targetProgress, float duration, Action onComplete = nullptr);
  void ResetWithAnimation(float duration) { AnimateToProgress(0, duration); }

 private:
  float GetVisualFraction(int progress) const;

  Handle<Image> _fill;
  std::vector<int> _segmentEnds;
};

}  // namespace loramel
