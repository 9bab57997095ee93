#pragma once

#include "core/popups/popup_description.h"
#include "core/ui/devad_button.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"

namespace loramel {

// The base of what a popup is opened with.
struct PopupProperties {
  // Only some popups report their opening.
  Action OnOpen;
  Action OnClose;
};

// The base of a popup's view.
struct IPopupView : View {
  explicit IPopupView(Node& rootNode);

  // The node "panel", which the dialog animations scale; the root when there is none.
  Handle<Node> rectTransform;
  // On the root.
  Handle<CanvasGroup> canvasGroup;
  // The node "closeButton", if there is one. It calls `OnCloseButtonClick`.
  Handle<DevadButton> closeButton;
};

// The component at the root of a dialog, panel, tutorial or claim screen. docs/popups.md shows how to write one.
//
// `PopupManager` takes it through these hooks. Its controls are locked from `Open` to the end of the opening animation,
// and again from `Close`. Once closed it is hidden and destroyed, unless it has been opened again meanwhile.
class IPopup : public Component {
 public:
  using Component::Component;

  const PopupDescription& Description() const { return *_description; }

  // Asks the manager to close this popup.
  void ClosePopup(bool delayFadePanelClose = false);
  // Open, with its opening animation over: its controls take taps now, unless it has locked them itself.
  bool HasFinishedOpening() const { return _state == State::OPEN && _openingFinished; }
  // Closed, and still playing its closing animation: the manager counts it as opened until that ends.
  bool IsClosing() const { return _state == State::CLOSING; }

 protected:
  // Once for an instance, with the first properties in place.
  virtual void Initialize() {}
  // After `Initialize`, for an instance that is built ahead of its use.
  virtual void OnPrewarm() {}

  // Fills in the content.
  virtual void Open() {}
  // By default a dialog pops and any other kind is simply there.
  virtual void AnimateOpening(Action onComplete);
  virtual void OnOpeningAnimationComplete() {}

  virtual void OnCloseButtonClick() { ClosePopup(); }
  virtual void Close() {}
  virtual void AnimateClosing(Action onComplete);
  virtual void OnClosingAnimationComplete() { Invoke(BaseProperties().OnClose); }

  void OnDestroy() override { _phase.CancelAll(); }

  // Locks or unlocks every control of the popup.
  void SetInteractable(bool interactable) { BaseView().canvasGroup->SetInteractable(interactable); }
  // Owns the work of the present opening, or of the present closing. It is cancelled just before `Open` and `Close`.
  Scope& Phase() { return _phase; }

 private:
  friend class PopupManager;

  enum class State { CLOSED, OPEN, CLOSING };

  virtual const IPopupView& BaseView() const = 0;
  virtual const PopupProperties& BaseProperties() const = 0;

  void RunInitialize();
  void RunPrewarm();
  void RunOpening();
  void RunClosing();
  void FinishClosing();
  void RunHook(void (IPopup::*hook)());
  void Enter(State state);

  const PopupDescription* _description = nullptr;
  State _state = State::CLOSED;
  bool _openingFinished = false;
  Scope _phase;
};

// What a popup class derives from.
template <std::derived_from<IPopupView> ViewType, std::derived_from<PopupProperties> PropertiesType = PopupProperties>
class Popup : public IPopup {
 public:
  using Properties = PropertiesType;

  explicit Popup(Node& node) : IPopup(node), _view(node) {}

  void SetProperties(Properties properties) { _properties = std::move(properties); }

 protected:
  ViewType _view;
  Properties _properties;

 private:
  const IPopupView& BaseView() const final { return _view; }
  const PopupProperties& BaseProperties() const final { return _properties; }
};

}  // namespace loramel
