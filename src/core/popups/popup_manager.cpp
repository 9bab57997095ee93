/*
 * Creates popups from templates, keeps them by class name and tracks the open ones in a stack of
 * handles. Opening finds or builds the instance, raises it, sets its properties and then runs its
 * opening; closing takes one stack entry off, runs the popup's closing and destroys the node once
 * it is closed and inactive. InitializeProperties must come before the first opening, because
 * GetParent fails without its layers. Prewarming does without them, as it builds under a hidden
 * host.
 */
#include "core/popups/popup_manager.h"

#include <ranges>

#include "core/services/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/tween/routine.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

// Open and ClosePopup ask this before they notify the fade panel.
bool IsDialog(const IPopup& popup) { return popup.Description().popupType == PopupType::POPUP; }

}  // namespace

void PopupManager::InitializeProperties(const GlobalComponentHolder& holder) {
  _holder.emplace(holder);
  _fadePanelController.emplace(*holder.fadePanelImage, *holder.fadePanelButton, [this] { OnFadePanelClick(); });
  for (const auto& [className, popup] : _instantiatedPopups) {
    if (!popup) continue;
    // Closed instances are switched off before they move, because the real layers would show what
    // the prewarm host's canvas group kept hidden.
    if (popup->_state == IPopup::State::CLOSED) popup->GetNode().SetActive(false);
    popup->GetNode().SetParent(GetParent(popup->Description()));
  }
  // A card outlives the scene that it came up over.
  ShowDialogs(_covers == 0);
}

void PopupManager::ClosePopup(IPopup& popup, bool delayFadePanelClose) {
  // Ignores an instance that is no longer the registered one of its class, so that a late call
  // cannot disturb the fade panel or a successor.
  if (FindPopup(popup.Description().className) != &popup) return;
  if (IsDialog(popup) && !delayFadePanelClose) _fadePanelController->OnPopupClosed();
  CloseSilently(popup);
  Fire<PopupCloseSoundEvent>();
}

void PopupManager::CloseTutorialPanel() {
  IPopup* top = TopPopup();
  // The fade panel is not told, just as opening a tutorial does not tell it.
  if (top && top->Description().popupType == PopupType::TUTORIAL) CloseSilently(*top);
}

void PopupManager::ClearPopupList() {
  _openedPopups.clear();
  // The exchange empties the map before the first node is destroyed, so code that runs during the
  // destruction finds no popup registered. Popups that cover the reload leave the map as well, but
  // keep their nodes.
  for (const auto& [className, popup] : std::exchange(_instantiatedPopups, {})) {
    if (popup && !popup->Description().coversReload) popup->GetNode().Destroy();
  }
}

IPopup* PopupManager::FindPopup(std::string_view className) const {
  const auto found = _instantiatedPopups.find(className);
  // Entries stay in the map after their popup is destroyed. The handle then gives null, the same
  // answer as for a class that was never opened.
  return found == _instantiatedPopups.end() ? nullptr : found->second.Get();
}

bool PopupManager::IsPopupOpened(std::string_view className) const {
  const IPopup* popup = FindPopup(className);
  return popup && popup->GetNode().IsActiveSelf();
}

IPopup* PopupManager::TopPopup() const {
  for (const Handle<IPopup>& popup : _openedPopups | std::views::reverse) {
    if (popup) return popup.Get();
  }
  return nullptr;
}

bool PopupManager::IsFadePanelShown() const {
  // Before the first scene there is no holder, and later the image may be gone; both count as not
  // shown.
  const Image* fadePanel = _holder ? _holder->fadePanelImage.Get() : nullptr;
  return fadePanel && fadePanel->GetNode().IsActiveSelf();
}

void PopupManager::ShowDialogs(bool shown) const {
  if (!_holder) return;
  // These are the layers that GetParent gives to dialogs. Panels, tutorials and claims stay
  // visible under a cover.
  for (const Handle<Node>& holder : {_holder->popupHolderWithSafeArea, _holder->popupHolderWithoutSafeArea}) {
    if (holder) holder->GetOrAdd<CanvasGroup>().SetShown(shown);
  }
}

DialogCover::DialogCover() {
  PopupManager* popups = FindService<PopupManager>();
  if (!popups) return;
  _isCounted = true;
  // Asked before this cover counts itself. With no fade panel, a first cover gets false and raises
  // the count to 1; a second one gets true and leaves the count alone.
  _isDimmedAlready = popups->IsFadePanelShown() || popups->_coversThatDim > 0;
  if (!_isDimmedAlready) ++popups->_coversThatDim;
  if (popups->_covers++ == 0) popups->ShowDialogs(false);
}

// A cover may outlive the run's popup manager, or meet a new one.
DialogCover::~DialogCover() {
  PopupManager* popups = FindService<PopupManager>();
  // A manager newer than this cover may have counted none, and the check keeps its counts from
  // falling below zero.
  if (!_isCounted || !popups || popups->_covers == 0) return;
  if (!_isDimmedAlready && popups->_coversThatDim > 0) --popups->_coversThatDim;
  if (--popups->_covers == 0) popups->ShowDialogs(true);
}

void PopupManager::Open(const PopupDescription& description, const Builder& builder) {
  // Whoever opened it before is still waiting for the `OnClose` that the new properties will replace.
  if (IPopup* closing = FindPopup(description.className)) closing->FinishClosing();

  // Looked up afresh, since ending a closing may leave no instance to reuse.
  IPopup* popup = FindPopup(description.className);
  const bool isNew = !popup;
  if (isNew) popup = &Create(description, builder, GetParent(description));

  // A prewarmed instance may still be out of sight, and is older than the popups that it must cover.
  if (_prewarmHost && popup->GetNode().IsUnder(*_prewarmHost)) popup->GetNode().SetParent(GetParent(description));
  popup->GetNode().SetAsLastSibling();
  // Sweeps out the entries of destroyed popups, which TopPopup has to skip until then.
  std::erase(_openedPopups, nullptr);
  _openedPopups.emplace_back(popup);
  if (IsDialog(*popup)) _fadePanelController->OnPopupOpened();
  // The properties go in first, so that RunInitialize and RunOpening can use them. An instance
  // that exists already gets new properties but is not initialized twice.
  builder.setProperties(*popup);
  if (isNew) popup->RunInitialize();
  popup->RunOpening();
  Fire<PopupOpenSoundEvent>();
}

void PopupManager::Prewarm(const PopupDescription& description, const Builder& builder) {
  // With an instance present, even an open one, nothing happens and the properties go unused.
  if (FindPopup(description.className)) return;
  IPopup& popup = Create(description, builder, PrewarmHost());
  builder.setProperties(popup);
  popup.RunInitialize();
  popup.RunPrewarm();
}

IPopup& PopupManager::Create(const PopupDescription& description, const Builder& builder, Node& parent) {
  Node& root = Instantiate(fmt::format("Popups/{0}/{0}", description.className), parent);
  try {
    IPopup& popup = builder.addTo(root);
    // Only a pointer is kept, so the description must outlive the popup, as a static DESCRIPTION
    // does.
    popup._description = &description;
    _instantiatedPopups[description.className] = popup;
    return popup;
  } catch (...) {
    // Without its component nothing could ever close it.
    root.Destroy();
    throw;
  }
}

void PopupManager::CloseSilently(IPopup& popup) {
  // A popup opened twice has two entries, and one close takes off just the lower: A, B, A becomes
  // B, A.
  const auto lowest = std::ranges::find(_openedPopups, Handle<IPopup>(popup));
  if (lowest != _openedPopups.end()) _openedPopups.erase(lowest);
  popup.RunClosing();
  DestroyOnceInactive(popup);
}

void PopupManager::DestroyOnceInactive(IPopup& popup) {
  // If code run by the closing opened the popup again, it is in use and must stay.
  if (popup._state == IPopup::State::OPEN) return;
  // The wait belongs to the closing, so that opening the popup again calls it off.
  Node& node = popup.GetNode();
  const auto hasGone = [&popup, &node] { return popup._state == IPopup::State::CLOSED && !node.IsActiveSelf(); };
  if (popup.IsAlive()) WaitUntil(popup._phase, hasGone, [&node] { node.Destroy(); });
}

void PopupManager::OnFadePanelClick() {
  IPopup* top = TopPopup();
  // Only the top popup is asked. If it does not allow closing this way, the click ends here and
  // those below are not tried.
  if (!top || !top->Description().closeOnFadePanelClick) return;
  _fadePanelController->OnPopupClosed();
  CloseSilently(*top);
}

Node& PopupManager::GetParent(const PopupDescription& description) const {
  if (!_holder) Fail("PopupManager: {} was opened before the main scene.", description.className);
  const GlobalComponentHolder& holder = *_holder;
  const bool safe = description.affectedFromSafeArea;
  switch (description.popupType) {
    case PopupType::POPUP: return safe ? *holder.popupHolderWithSafeArea : *holder.popupHolderWithoutSafeArea;
    case PopupType::TUTORIAL: return safe ? *holder.tutorialHolderWithSafeArea : *holder.tutorialHolderWithoutSafeArea;
    // The one kind for which the safe area setting makes no difference.
    case PopupType::CLAIM: return *holder.claimHolderCanvasRectTransform;
    case PopupType::PANEL: break;
  }
  return safe ? *holder.panelHolderWithSafeArea : *holder.panelHolderWithoutSafeArea;
}

// It outlives the loading scene, during which popups are prewarmed.
Node& PopupManager::PrewarmHost() {
  if (!_prewarmHost) {
    // Made on first use, and again if the handle has gone empty.
    _prewarmHost = Scene::Get().Lasting().AddChild("prewarmHost");
    _prewarmHost->Stretch();
    _prewarmHost->Add<CanvasGroup>().SetShown(false);
  }
  return *_prewarmHost;
}

}  // namespace loramel
