/*
 * Raises one object above a darkening overlay, runs a callback and clears again, with no input
 * from the player. The steps follow the popup's own phases, from opening to the end of the closing
 * animation.
 */
#include "popups/tutorial/object_highlight_panel.h"

namespace loramel {
namespace {

constexpr int OBJECT_SORTING_ORDER = 20;
constexpr float OVERLAY_ALPHA = 0.75f;
constexpr float OVERLAY_SECONDS = 0.25f;
constexpr float SECONDS_AFTER_CALLBACK = 0.7f;

}  // namespace

void ObjectHighlightPanel::Open() {
  _raised.Raise(_properties.objectToHighlight, SortingLayer::TUTORIAL, OBJECT_SORTING_ORDER);
  _view.fadeImage->SetAlpha(0);
  _view.canvasGroup->SetBlocksPointer(true);
}

void ObjectHighlightPanel::AnimateOpening(Action onComplete) {
  _view.fadeImage->Fade(OVERLAY_ALPHA, OVERLAY_SECONDS).OwnedBy(Phase()).OnComplete(std::move(onComplete));
}

void ObjectHighlightPanel::OnOpeningAnimationComplete() {
  // With a callbackDelay of 1, the callback runs 1 second after the fade and closing begins at 1.7
  // seconds.
  Sequence(Phase())
      .Wait(_properties.callbackDelay)
      .Call(_properties.Callback)
      .Wait(SECONDS_AFTER_CALLBACK)
      .OnComplete([this] { ClosePopup(); });
}

void ObjectHighlightPanel::Close() {
  // Input returns as the fade out begins, while the object stays raised until it has ended.
  _view.canvasGroup->SetBlocksPointer(false);
  Invoke(_properties.OnClose);
}

void ObjectHighlightPanel::AnimateClosing(Action onComplete) {
  _view.fadeImage->Fade(0, OVERLAY_SECONDS).OwnedBy(Phase()).OnComplete(std::move(onComplete));
}

}  // namespace loramel
