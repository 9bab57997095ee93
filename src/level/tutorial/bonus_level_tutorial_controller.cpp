#include "level/tutorial/bonus_level_tutorial_controller.h"

#include "core/localization/devad_localization.h"
#include "level/board/word_display_interface.h"
#include "popups/tutorial/tutorial_balloon_controller.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float BALLOON_CLEARANCE = 100;
// Between the board and a balloon that stands on it, for the arrow that points down at the word.
constexpr float GAP_FOR_ARROW = 60;

// The highest letter, or the middle one of a word that lies flat.
Node& BalloonAnchorLetter(const Word& word) {
  const int rowStep = word.directionIndexVector.y;
  if (rowStep == 0) return word.letters[word.letters.size() / 2]->GetNode();
  return (rowStep < 0 ? word.letters.back() : word.letters.front())->GetNode();
}

}  // namespace

void BonusLevelTutorialController::InitializeTutorial(const Word& word, const WordTutorialProperties& properties,
                                                      float maxWidth) {
  if (!Begin(word, properties, maxWidth)) return;
  _listEntry = word.display->GetNode();
  Raise(_listEntry);
  PlaceEntryPaper();
  SetWantsUpdates(true);

  Node& anchor = BalloonAnchorLetter(word);
  const auto balloon = _view.Attach<TutorialBalloonController>("balloon");
  TutorialBalloonProperties over{
      .balloonPointerRectTransform = anchor,
      .balloonHolderPositionOffset = anchor.Height() + BALLOON_CLEARANCE,
      .tutorialString = Localize("bonusLevelInfoText"),
  };
  // Best on the board, between it and the theme, where it covers neither the letters nor the list that it explains.
  if (const Handle<Node>& group = properties.room.boardGroup) {
    TutorialBalloonProperties onBoard = over;
    onBoard.balloonHolderPositionOffset =
        group->WorldBounds().max.y - anchor.WorldCenter().y + GAP_FOR_ARROW + balloon->GetNode().Height() / 2;
    balloon->InitializeTutorialBalloon(onBoard);
    if (MakeRoomOverBoard(_aside, properties.room, balloon->GetNode(), *this)) return Open(*balloon);
  }
  balloon->InitializeTutorialBalloon(over);
  const Handle<Node>& header = properties.levelInfoHolderRectTransform;
  if (balloon->Covers(*_listEntry) || (header && balloon->Covers(*header))) HangBelowWord(*balloon, word);
  Open(*balloon);
}

void BonusLevelTutorialController::Open(TutorialBalloonController& balloon) {
  const Handle<TutorialBalloonController> shown = balloon;
  shown->Fold();
  _hand->Animate();
  Dim().OnComplete([shown] { shown->OpenTutorialBalloon(); });
}

void BonusLevelTutorialController::PlaceEntryPaper() {
  if (!_listEntry) return;
  const Rect entry = _listEntry->WorldBounds();
  _entryPaper->SetPosition(GetNode().ToLocal(entry.Center()));
  if (_entryPaper->Size() != entry.Size()) _entryPaper->SetSize(entry.Size());
}

}  // namespace loramel
