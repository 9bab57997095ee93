#pragma once

#include "core/modules/submodule_holder.h"
#include "level/screen/game_state.h"

namespace loramel {

// The base of the objects through which submodules reach each other. Each method hears one happening and passes it on
// to those that it concerns, in an order that matters.
class SubmoduleCallbacks : public Owner {
 public:
  SubmoduleCallbacks(SubmoduleHolder& submodules, BaseStateHandler& stateHandler)
      : _submodules(submodules), _stateHandler(stateHandler) {}

 protected:
  template <class T>
  T& Get() const {
    return _submodules.GetSubmodule<T>();
  }
  GameState CurrentState() const { return _stateHandler.CurrentState(); }
  void ChangeGameState(GameState state) const { _stateHandler.ChangeGameState(state); }

 private:
  SubmoduleHolder& _submodules;
  BaseStateHandler& _stateHandler;
};

// A method as a callback, for filling in a submodule's properties.
template <class Object, class Method>
auto CallTo(Object& object, Method method) {
  return std::bind_front(method, &object);
}

}  // namespace loramel
