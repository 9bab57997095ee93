#pragma once

#include "level/board/letter.h"
#include "level/tutorial/swipe_hand.h"
#include "popups/tutorial/raised_nodes.h"

namespace loramel {

struct SoftSwipeTutorialProperties {
  Words allWords;
  float delayInSeconds = 0;
  float maxHighlightWidth = 0;
};

// Helps a beginner who hesitates: after a while without progress the hand swipes the first word that is left. It dims
// and blocks nothing, and goes on until its node is destroyed.
class SoftSwipeTutorialController final : public Component {
 public:
  static constexpr const char* TEMPLATE = "Level/Tutorial/SoftSwipeTutorial";

  SoftSwipeTutorialController(Node& node, SoftSwipeTutorialProperties properties);

  void OnSwipeStarted();
  // A hand that the swipe has interrupted comes back at once.
  void OnSwipeEnded();
  // Also for a shuffle: the wait starts over.
  void OnWordFound();

 private:
  void OnDestroy() override { _raised.Lower(); }
  void StartTimer();
  void StartAnimation(const Word& word);

  SoftSwipeTutorialProperties _properties;
  Handle<SwipeHand> _hand;
  RaisedNodes _raised;
  Tween _timer;
  bool _animationPlaying = false;
};

// How long the hand waits on this level, by the remote list of "level-milliseconds" pairs.
float GetSoftSwipeDelay(int level);

}  // namespace loramel
