#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/owner.h"

namespace loramel {

// The token of one subscription. Keep it only to unsubscribe early: dropping it changes nothing.
class Subscription {
 public:
  struct Entry {
    Lifetime owner;
    bool cancelled = false;

    bool IsActive() const { return !cancelled && owner.IsAlive(); }
  };

  Subscription() = default;
  explicit Subscription(std::weak_ptr<Entry> entry) : _entry(std::move(entry)) {}

  void Cancel() {
    if (const auto entry = _entry.lock()) entry->cancelled = true;
  }
  bool IsActive() const {
    const auto entry = _entry.lock();
    return entry && entry->IsActive();
  }

 private:
  std::weak_ptr<Entry> _entry;
};

// An ordered list of handlers that are called synchronously.
//
// A dispatch walks the list as it stood when it began: subscribing or cancelling inside a handler counts from the next
// dispatch. Only a handler whose owner has died meanwhile is skipped. An exception ends the dispatch and reaches the
// sender. A handler may destroy the signal itself.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  // Listeners stay with the source when the object that holds a signal is copied.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;

  Subscription Subscribe(const Owner& owner, Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{{owner.GetLifetime()}, std::move(handler)});
    auto slots = ActiveSlots();
    slots->push_back(slot);
    _slots = std::move(slots);
    return Subscription(slot);
  }

  void Fire(Args... args) {
    if (!_slots) return;
    for (const auto& slot : *_slots) {
      if (slot->IsActive()) continue;
      _slots = ActiveSlots();
      break;
    }
    const auto slots = _slots;
    for (const auto& slot : *slots) {
      if (slot->owner.IsAlive()) slot->handler(args...);
    }
  }

  void Clear() { _slots.reset(); }

 private:
  struct Slot : Subscription::Entry {
    Handler handler;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  std::shared_ptr<Slots> ActiveSlots() const {
    auto active = std::make_shared<Slots>();
    if (!_slots) return active;
    for (const auto& slot : *_slots) {
      if (slot->IsActive()) active->push_back(slot);
    }
    return active;
  }

  // Replaced, never changed, so that a running dispatch keeps its own list without copying it.
  std::shared_ptr<const Slots> _slots;
};

}  // namespace loramel
