/*
 * Takes a popup through opening, closing and closed. Entering either of the first two cancels the
 * previous phase's work and locks the controls, then runs the content's hook and plays the
 * animation, whose end unlocks the controls or hides the node. A hook may itself close or reopen
 * the popup, so the steps after it check that their phase still holds.
 */
#include "core/popups/popup.h"

#include "core/popups/popup_animations.h"
#include "core/popups/popup_manager.h"

namespace loramel {
namespace {

// Long enough for a prewarmed popup's effects to have run once.
constexpr float PREWARM_SECONDS = 1.5f;

}  // namespace

IPopupView::IPopupView(Node& rootNode)
    : View(rootNode), rectTransform(rootNode.Find("panel")), canvasGroup(rootNode.GetOrAdd<CanvasGroup>()) {
  if (!rectTransform) rectTransform = rootNode;
  closeButton = BindOptional("closeButton");
}

void IPopup::ClosePopup(bool delayFadePanelClose) { Service<PopupManager>().ClosePopup(*this, delayFadePanelClose); }

void IPopup::AnimateOpening(Action onComplete) {
  if (_description->popupType != PopupType::POPUP) return onComplete();
  PopupOpeningScaleAnimation(*BaseView().rectTransform).OwnedBy(_phase).OnComplete(std::move(onComplete));
}

void IPopup::AnimateClosing(Action onComplete) {
  if (_description->popupType != PopupType::POPUP) return onComplete();
  PopupClosingScaleAnimation(*BaseView().rectTransform).OwnedBy(_phase).OnComplete(std::move(onComplete));
}

void IPopup::RunInitialize() {
  if (BaseView().closeButton) BaseView().closeButton->AddListener(*this, &IPopup::OnCloseButtonClick);
  RunHook(&IPopup::Initialize);
}

void IPopup::RunPrewarm() {
  GetNode().SetActive(true);
  OnPrewarm();
  GetNode().RebuildLayout();
  // The phase owns this delay, so a real opening within the 1.5 seconds cancels the hiding through
  // `Enter`.
  Delay(_phase, PREWARM_SECONDS, [this] { GetNode().SetActive(false); });
}

void IPopup::RunOpening() {
  Enter(State::OPEN);
  const Lifetime opening = _phase.GetLifetime();
  GetNode().SetActive(true);
  RunHook(&IPopup::Open);
  // It may have found nothing to show, and closed.
  if (!opening.IsAlive()) return;
  _openingFinished = false;
  // For a type other than `POPUP` the default animation completes at once, inside this call.
  AnimateOpening(_phase.WhileAlive([this] {
    _openingFinished = true;
    SetInteractable(true);
    OnOpeningAnimationComplete();
  }));
}

void IPopup::RunClosing() {
  // A repeated request while closing or closed does nothing, so `Close` runs at most once per
  // opening.
  if (_state != State::OPEN) return;
  Enter(State::CLOSING);
  const Lifetime closing = _phase.GetLifetime();
  RunHook(&IPopup::Close);
  if (closing.IsAlive()) AnimateClosing(_phase.WhileAlive([this] { FinishClosing(); }));
}

void IPopup::FinishClosing() {
  if (_state != State::CLOSING) return;
  // Set before the hook, so that a reopening inside it leaves `OPEN` in place and the node stays
  // active.
  _state = State::CLOSED;
  RunHook(&IPopup::OnClosingAnimationComplete);
  // `OnClose` may have opened this very popup again.
  if (_state == State::CLOSED) GetNode().SetActive(false);
}

// A fault in one popup's content must not leave it on screen with its controls locked.
void IPopup::RunHook(void (IPopup::*hook)()) { Guarded(_description->className, std::bind_front(hook, this)); }

void IPopup::Enter(State state) {
  _state = state;
  _phase.CancelAll();
  SetInteractable(false);
}

}  // namespace loramel
