#include "level/tutorial/bonus_level_tutorial_controller.h"

#include "core/localization/devad_localization.h"
#include "level/board/word_display_interface.h"
#include "popups/tutorial/tutorial_balloon_controller.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float BALLOON_CLEARANCE = 100;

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
  balloon->InitializeTutorialBalloon({
      .balloonPointerRectTransform = anchor,
      .balloonHolderPositionOffset = anchor.Height() + BALLOON_CLEARANCE,
      .tutorialString = Localize("bonusLevelInfoText"),
  });
  const Handle<Node>& header = properties.levelInfoHolderRectTransform;
  if (balloon->Covers(*_listEntry) || (header && balloon->Covers(*header))) HangBelowWord(*balloon, word);
  balloon->Fold();
  _hand->Animate();
  Dim().OnComplete([balloon] { balloon->OpenTutorialBalloon(); });
}

void BonusLevelTutorialController::PlaceEntryPaper() {
  if (!_listEntry) return;
  const Rect entry = _listEntry->WorldBounds();
  _entryPaper->SetPosition(GetNode().ToLocal(entry.Center()));
  if (_entryPaper->Size() != entry.Size()) _entryPaper->SetSize(entry.Size());
}

}  // namespace loramel
