#pragma once

#include "engine/tween/tween.h"

namespace loramel {

class Node;
class RibbonScript;
struct MenuComponentHolder;
struct MenuUIHolder;

// How the menu's parts come and go. One transition runs at a time: a new one stops the last where it is.
class MenuTransitionAnimations : public Owner {
 public:
  MenuTransitionAnimations(const MenuComponentHolder& components, const MenuUIHolder& ui);

  void AnimateMenuTransitionIn(Action onComplete);
  void AnimateMenuTransitionOut(Action onComplete);
  void HideMenuInstant();

  // After a level the flower comes first, and the buttons follow it.
  void PrepareForLevelEnd();
  void AnimateLevelEndFlowerTransition();
  void AnimateUIElementsIn(Action onComplete, bool tapToSkipAnim);

  // Plays the running transition on, faster.
  void SkipTransition() { _transition.SetTimeScale(SKIP_TIME_SCALE); }

  // A word of praise, never the same twice in a row.
  void ShowLevelEndRibbon();
  void SkipActiveRibbon();

 private:
  static constexpr float SKIP_TIME_SCALE = 1.5f;

  Sequence BeginTransition();
  Tween BringButtonsIn();
  Tween TakeButtonsOut();
  // The parts of the home page that fade as the buttons come and go, but for the settings button.
  std::vector<Node*> FadingParts() const;
  void SetParticlesAllowed(bool allowed);

  const MenuComponentHolder& _components;
  const MenuUIHolder& _ui;
  // How far the columns rest from their edges of the screen.
  float _columnInset;
  Sequence _transition;
  Tween _flowerFade;
  Handle<RibbonScript> _activeRibbon;
  int _lastShownRibbonTextIndex = -1;
};

}  // namespace loramel
