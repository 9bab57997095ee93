#pragma once

#include <array>

#include "core/pools/game_object_pool.h"
#include "level/board/congrats_animation_controller.h"

namespace loramel {

struct Word;

enum class Praise { NONE, LIGHT, FULL };

// Which found words earn a ribbon: the first, the longest, the last but one, and every fourth since the last ribbon.
class PraiseRule {
 public:
  // In a run of continuous levels only the first word is praised.
  Praise OnWordFound(const Word& word, int wordCount, bool isContinuousLevel);

 private:
  int _wordsSinceRibbon = 0;
};

// Shows the ribbons of a level, each in another colour and with other words than the one before.
class CongratsRibbons {
 public:
  // A ribbon stands below `ceiling`, when there is one.
  CongratsRibbons(Node& parent, Handle<Node> ceiling);

  void OnLevelCreated(int wordCount);
  void CheckCongratsAnimation(const Word& word);
  void KillAnimations() { _pool.ReturnAllObjects(); }

 private:
  GameObjectPool<CongratsAnimationController> _pool;
  Handle<Node> _ceiling;
  PraiseRule _rule;
  int _wordCount = 0;
  int _ribbonIndex = 0;
  std::array<const char*, 4> _ribbonTexts{"gameRibbonText1", "gameRibbonText2", "gameRibbonText3", "gameRibbonText4"};
  std::array<const char*, 3> _ribbonTextsLight{"gameRibbonText5", "gameRibbonText6", "gameRibbonText7"};
};

}  // namespace loramel
