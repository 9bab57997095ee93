#pragma once

#include "level/board/letter.h"
#include "level/tutorial/balloon_room.h"
#include "level/tutorial/swipe_hand.h"
#include "popups/tutorial/raised_nodes.h"

namespace loramel {

class TutorialBalloonController;

struct WordTutorialProperties {
  // Gets the word, so that the swipe can be kept to its letters.
  std::function<void(const Word&)> OnTutorialStarted;
  Action OnTutorialEnded;
  // Stays bright above the board.
  Handle<Node> levelInfoHolderRectTransform;
  // What may move out of the balloon's way.
  BalloonRoom room;
};

// The base of the tutorials that dim everything but one word and wait until the player has swiped it. Their templates
// build on "Level/Tutorial/WordTutorial", whose dimming keeps every button from being pressed.
//
// One ends at once when its word has been found already, and destroys itself when it ends. To take one away without
// `OnTutorialEnded`, destroy its node.
class WordTutorialController : public Component {
 public:
  explicit WordTutorialController(Node& node);

  void OnSwipeStarted() { _hand->Stop(); }
  void OnSwipeEnded() { _hand->Animate(); }
  void OnWordFound() { Close(); }

 protected:
  // False when there is nothing to teach, and the tutorial has ended.
  bool Begin(const Word& word, WordTutorialProperties properties, float maxWidth);
  void Raise(Handle<Node> node) { _raised.Raise(node, SortingLayer::OVER_TUTORIAL); }
  Tween Dim() const;
  static void HangBelowWord(TutorialBalloonController& balloon, const Word& word);
  virtual void Leave() { GetNode().Destroy(); }

  View _view;
  Handle<SwipeHand> _hand = _view.Attach<SwipeHand>("swipeHand");
  Handle<Image> _fadePanel = _view.Bind("tutorialDim");
  // Goes back as the tutorial ends, and at once when it is taken away.
  SteppedAside _aside;

 private:
  void OnDestroy() override { _raised.Lower(); }
  void CutHole();
  void Close();

  Action _onEnded;
  RaisedNodes _raised;
};

}  // namespace loramel
