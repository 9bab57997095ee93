#pragma once

#include "widgets/effects/shine_streak.h"

namespace loramel {

// Sends a streak of light across a badge of the menu every few seconds. Attach it to the node with the badge's picture.
class BadgeShineController : public Component {
 public:
  // Begins the wait anew, if the badge can be seen.
  void OnMenuStart();
  void OnPlayButtonClicked() { StopAnimations(); }
  void StopAnimations();

 protected:
  struct Rhythm {
    float waitSeconds;
    float sweepSeconds;
    Ease ease;
  };

  BadgeShineController(Node& node, Rhythm rhythm);

  void OnDisable() override { StopAnimations(); }

 private:
  ShineStreak _streak;
  Rhythm _rhythm;
  Tween _loop;
};

// Starts by itself whenever it is shown.
class DailyBadgeShineController final : public BadgeShineController {
 public:
  explicit DailyBadgeShineController(Node& node);

 private:
  void OnEnable() override { OnMenuStart(); }
};

class ShopBadgeShineController final : public BadgeShineController {
 public:
  explicit ShopBadgeShineController(Node& node);
};

}  // namespace loramel
