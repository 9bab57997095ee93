#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Image;
class Text;

// Shows "3/5" on a `Shared/ProgressBar`, and fills it that far. A total of 0 leaves it empty.
class ProgressBarController final : public Component {
 public:
  explicit ProgressBarController(Node& node);

  void SetProgress(int currentProgress, int totalProgress);
  // The text changes at once and the fill follows. A later change of the bar ends this one without its callback.
  Tween AnimateToProgressFraction(int targetProgress, int totalProgress, float duration, Action onComplete = nullptr);
  // Empties it, towards the total that was last set or towards a new one.
  void ResetWithAnimation(float duration) { AnimateToProgressFraction(0, _currentMaxProgress, duration); }
  void ResetWithAnimation(float duration, int targetMaxProgress);

 private:
  Handle<Image> _fill;
  Handle<Text> _text;
  int _currentMaxProgress = 0;
};

}  // namespace loramel
