/*
 * Singles out one word: raises its letters and the level info above the dimming, puts the hand on
 * it and cuts a hole there. Subclasses call Begin first, and go on only if it returns true.
 * Finding the word leads to Close, which lowers what was raised, lets the subclass leave and then
 * runs the end action.
 */
#include "level/tutorial/word_tutorial_controller.h"

#include "popups/tutorial/tutorial_balloon_controller.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float DIM_ALPHA = 0.75f;
constexpr float DIM_SECONDS = 0.3f;
// How much longer and thicker than the capsule the hole is.
constexpr float HOLE_MARGIN = 20;
constexpr float BALLOON_GAP = 70;
// Under a word that lies flat the hand travels between the two.
constexpr float BALLOON_GAP_FOR_HAND = 210;
constexpr float ROOM_RETURN_SECONDS = 0.25f;

}  // namespace

WordTutorialController::WordTutorialController(Node& node) : Component(node), _view(node) {}

bool WordTutorialController::Begin(const Word& word, WordTutorialProperties properties, float maxWidth) {
  if (word.isFound) {
    GetNode().Destroy();
    Invoke(properties.OnTutorialEnded);
    return false;
  }
  _onEnded = std::move(properties.OnTutorialEnded);
  Raise(properties.levelInfoHolderRectTransform);
  for (const Handle<Letter>& letter : word.letters) Raise(letter->GetNode());
  _hand->PlaceOver(word, maxWidth);
  // Reads the gesture that PlaceOver has just set.
  CutHole();
  Invoke(properties.OnTutorialStarted, word);
  return true;
}

void WordTutorialController::CutHole() {
  const SwipeGesture& gesture = _hand->Gesture();
  Node& hole = _view.NodeAt("maskObject");
  // With a cell of 120 and an end at (300, 0), the capsule runs from -60 to 360. Its middle is
  // (150, 0), half the end, and the hole measures 440 by 140.
  hole.SetPosition(gesture.end / 2.0f);
  hole.SetSize(gesture.CapsuleSize() + HOLE_MARGIN);
  hole.SetRotation(gesture.angle);
}

Tween WordTutorialController::Dim() const { return _fadePanel->Fade(DIM_ALPHA, DIM_SECONDS); }

void WordTutorialController::HangBelowWord(TutorialBalloonController& balloon, const Word& word) {
  const int rowStep = word.directionIndexVector.y;
  // Rows count downwards, so a negative step climbs and the first letter is the lowest.
  Node& lowestLetter = (rowStep < 0 ? word.letters.front() : word.letters.back())->GetNode();
  balloon.HangBelow(lowestLetter, rowStep == 0 ? BALLOON_GAP_FOR_HAND : BALLOON_GAP);
}

void WordTutorialController::Close() {
  _raised.Lower();
  _hand->Stop();
  _aside.Release(ROOM_RETURN_SECONDS);
  Leave();
  // Emptied before it runs, so that a second Close cannot run it again.
  Invoke(std::exchange(_onEnded, nullptr));
}

}  // namespace loramel
