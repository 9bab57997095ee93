#pragma once

#include "core/modules/module.h"
#include "engine/scene/node.h"

namespace loramel {

// How the menu is entered.
enum class MenuStartingState { SESSION_START, NORMAL, SETTINGS, LEVEL_END };

// The component at the root of a screen's template. It owns the screen's module, which is destroyed with the node and
// freed with it at the end of the frame.
class BaseModuleCreator : public Component {
 public:
  using Component::Component;

  // Null until the screen has been initialised.
  Module* GetModule() const { return HasModule() ? _module.get() : nullptr; }

  void DestroyModule();
  virtual BaseModuleCreator& ResetModule();

  // Invisible and out of the pointer's way, at once.
  virtual void HideModuleInstant();
  virtual void HideModuleWithAnimation(Action onHidden) = 0;
  // Starts the module and plays the screen in. Only the menu minds the state.
  virtual void AnimateModuleIn(MenuStartingState state = MenuStartingState::NORMAL) = 0;

 protected:
  template <class T, class... Args>
  T& CreateModule(Args&&... args) {
    _module = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(*_module);
  }

  void OnDestroy() override;

 private:
  bool HasModule() const { return _module && _module->IsAlive(); }

  std::unique_ptr<Module> _module;
};

}  // namespace loramel
