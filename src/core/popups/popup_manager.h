#pragma once

#include <map>
#include <optional>

#include "core/popups/fade_panel_controller.h"
#include "core/popups/popup.h"
#include "core/services/service_locator.h"
#include "core/ui/global_component_holder.h"

namespace loramel {

// Opens and closes popups by class. It keeps one instance of a class, from its opening until it has closed and gone
// inactive, and the stack of those that are open.
class PopupManager : public Owner {
 public:
  // Gives it the layers of a new main scene. Prewarmed popups move there.
  void InitializeProperties(const GlobalComponentHolder& holder);
  // The present main scene's layers. Throws before the first.
  const GlobalComponentHolder& Holder() const { return _holder.value(); }

  // Opening a popup that is open starts it over with the new properties and puts it on the stack a second time.
  // Opening one that is closing ends that closing first, `OnClose` included.
  template <class T>
  void OpenPopup(typename T::Properties properties = {}) {
    Open(T::DESCRIPTION, BuilderOf<T>(properties));
  }
  // Builds the instance out of sight, so that its first opening does not hold up a frame.
  template <class T>
  void Prewarm(typename T::Properties properties = {}) {
    Prewarm(T::DESCRIPTION, BuilderOf<T>(properties));
  }

  // Closing any dialog hides the fade panel, unless the dialog asks to see to that itself.
  void ClosePopup(IPopup& popup, bool delayFadePanelClose = false);
  // Does nothing when the class has no instance.
  template <class T>
  void ClosePopup(bool delayFadePanelClose = false) {
    if (T* popup = GetPopup<T>()) ClosePopup(*popup, delayFadePanelClose);
  }
  // Closes the top popup, without a sound, if it is a tutorial.
  void CloseTutorialPanel();
  // Destroys every popup without closing it, before the main scene is reloaded.
  void ClearPopupList();

  // Null when the class has no instance.
  template <class T>
  T* GetPopup() const {
    return static_cast<T*>(FindPopup(T::DESCRIPTION.className));
  }
  IPopup* FindPopup(std::string_view className) const;
  // Also while it is closing.
  template <class T>
  bool IsPopupOpened() const {
    return IsPopupOpened(T::DESCRIPTION.className);
  }
  bool IsPopupOpened(std::string_view className) const;
  bool IsAnyPopupOpened() const { return TopPopup() != nullptr; }
  // Null when none is open.
  IPopup* TopPopup() const;

 private:
  friend class DialogCover;

  // What only a popup's own class can do.
  struct Builder {
    IPopup& (*addTo)(Node& root);
    std::function<void(IPopup&)> setProperties;
  };

  template <class T>
  static Builder BuilderOf(typename T::Properties& properties) {
    return {[](Node& root) -> IPopup& { return root.Add<T>(); },
            [&properties](IPopup& popup) { static_cast<T&>(popup).SetProperties(std::move(properties)); }};
  }

  void Open(const PopupDescription& description, const Builder& builder);
  void Prewarm(const PopupDescription& description, const Builder& builder);
  IPopup& Create(const PopupDescription& description, const Builder& builder, Node& parent);
  void CloseSilently(IPopup& popup);
  void DestroyOnceInactive(IPopup& popup);
  void OnFadePanelClick();
  Node& GetParent(const PopupDescription& description) const;
  Node& PrewarmHost();
  bool IsFadePanelShown() const;
  void ShowDialogs(bool shown) const;

  std::map<std::string_view, Handle<IPopup>> _instantiatedPopups;
  // The last is the top. The entries of a destroyed popup read as empty and do not count.
  std::vector<Handle<IPopup>> _openedPopups;
  std::optional<GlobalComponentHolder> _holder;
  std::optional<FadePanelController> _fadePanelController;
  Handle<Node> _prewarmHost;
  int _covers = 0;
  int _coversThatDim = 0;
};

// Something that covers the whole game, a wait screen or a card of the outside world, hides the open dialogs while it
// lives, so that none shows through it. It dims the game only where nothing dims it yet: one dimming over another
// would all but black the game out.
class DialogCover {
 public:
  DialogCover();
  ~DialogCover();
  DialogCover(const DialogCover&) = delete;
  DialogCover& operator=(const DialogCover&) = delete;

  // The fade panel or an earlier cover dims the game already, and this one is to bring no dimming of its own.
  bool IsDimmedAlready() const { return _isDimmedAlready; }

 private:
  bool _isDimmedAlready = false;
  bool _isCounted = false;
};

// OpenPopup<ShopPanel>({.considerBottomButtonHolder = true}, [this] { Resume(); });
template <class T>
void OpenPopup(typename T::Properties properties = {}, Action onClose = nullptr) {
  if (onClose) properties.OnClose = std::move(onClose);
  Service<PopupManager>().OpenPopup<T>(std::move(properties));
}

}  // namespace loramel
