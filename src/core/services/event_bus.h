#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/services/service_locator.h"
#include "engine/base/signal.h"

namespace loramel {

// Delivers a payload at once to everybody who subscribed to exactly its type, in the order in which they subscribed.
// Each type's list is a `Signal` and follows its rules.
class EventBus {
 public:
  // The handler takes `const T&` or nothing. It may be a member function of the owner.
  template <class T, class OwnerType, class Handler>
  Subscription Subscribe(OwnerType& owner, Handler handler) {
    return Channel(typeid(T)).Subscribe(owner, [&owner, handler](const void* erased) mutable {
      Deliver(owner, handler, *static_cast<const T*>(erased));
    });
  }

  template <class T>
  void Fire(const T& payload = T()) {
    Channel(typeid(T)).Fire(&payload);
  }

 private:
  template <class OwnerType, class Handler, class T>
  static void Deliver(OwnerType& owner, Handler& handler, const T& payload) {
    if constexpr (requires { (owner.*handler)(payload); }) {
      (owner.*handler)(payload);
    } else if constexpr (std::is_member_function_pointer_v<Handler>) {
      (owner.*handler)();
    } else if constexpr (requires { handler(payload); }) {
      handler(payload);
    } else {
      handler();
    }
  }

  Signal<const void*>& Channel(std::type_index type) { return _channels[type]; }

  // One kind of signal serves every payload: with one for each, a listener's file takes seconds longer to compile.
  std::unordered_map<std::type_index, Signal<const void*>> _channels;
};

// Subscribe<WordFoundEvent>(*this, [this](const WordFoundEvent& event) { ... });
// Subscribe<RemoteConfigFetchCompleteEvent>(*this, &SectionService::Rebuild);
template <class T, class OwnerType, class Handler>
Subscription Subscribe(OwnerType& owner, Handler handler) {
  return Service<EventBus>().Subscribe<T>(owner, std::move(handler));
}

// Fire(LanguageChangedEvent{"init", "english"});
// Fire<ButtonClickSoundEvent>();
template <class T>
void Fire(const T& payload = T()) {
  Service<EventBus>().Fire(payload);
}

}  // namespace loramel
