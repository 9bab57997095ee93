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
    auto& channel = _channels[typeid(T)];
    if (!channel) channel = std::make_shared<Channel<T>>();
    return static_cast<Channel<T>*>(channel.get())->Subscribe(owner, Adapt<T>(owner, std::move(handler)));
  }

  template <class T>
  void Fire(const T& payload = T()) {
    const auto found = _channels.find(typeid(T));
    if (found != _channels.end()) static_cast<Channel<T>*>(found->second.get())->Fire(payload);
  }

 private:
  template <class T>
  using Channel = Signal<const T&>;

  template <class T, class OwnerType, class Handler>
  static auto Adapt(OwnerType& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Adapt<T>(owner, std::bind_front(handler, &owner));
    } else if constexpr (std::is_invocable_v<Handler&, const T&>) {
      return handler;
    } else {
      return [handler = std::move(handler)](const T&) mutable { handler(); };
    }
  }

  std::unordered_map<std::type_index, std::shared_ptr<void>> _channels;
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
