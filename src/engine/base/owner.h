#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/error.h"

namespace loramel {

using Action = std::function<void()>;

// Calls an optional callback. It runs from a copy, so it may replace or clear the variable that it came from.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Tells whether an owner is still there. Cheap to copy, and safe to ask after the owner has been freed.
class Lifetime {
 public:
  Lifetime() = default;

  bool IsAlive() const { return _phase && *_phase == Phase::ALIVE; }
  bool IsFreed() const { return !_phase || *_phase == Phase::FREED; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Owner;
  enum class Phase { ALIVE, ENDED, FREED };

  explicit Lifetime(std::shared_ptr<Phase> phase) : _phase(std::move(phase)) {}

  std::shared_ptr<Phase> _phase;
};

// Something that pending work belongs to. Tweens, delays, routines and subscriptions name an owner and end silently
// with it, so a callback that captures its owner's `this` never runs on a dead object.
//
// Nodes, components, submodules and services are owners. Derive from it in any other class that starts such work.
class Owner {
 public:
  Owner() = default;
  // A copy is a new owner: work that belongs to the source stays with the source.
  Owner(const Owner&) {}
  // Assigning keeps both owners as they are, so assigning one to itself is as harmless.
  Owner& operator=(const Owner&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  ~Owner() { *_phase = Phase::FREED; }

  bool IsAlive() const { return *_phase == Phase::ALIVE; }
  Lifetime GetLifetime() const { return Lifetime(_phase); }

  // Wraps a callback that is handed to someone who may outlive this owner; once the owner is gone it does nothing.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [lifetime = GetLifetime(), callback = std::move(callback)](auto&&... args) mutable {
      if (lifetime.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // For owners that die some time before their memory is freed.
  void EndLifetime() { *_phase = Phase::ENDED; }
  void RestartLifetime() {
    *_phase = Phase::FREED;
    _phase = std::make_shared<Phase>(Phase::ALIVE);
  }

 private:
  using Phase = Lifetime::Phase;

  std::shared_ptr<Phase> _phase = std::make_shared<Phase>(Phase::ALIVE);
};

// An owner for work that must end sooner than the object that starts it: one level, one opening, one trip from a pool.
class Scope : public Owner {
 public:
  // Ends everything that belongs to this scope so far. New work can be given to it afterwards.
  void CancelAll() { RestartLifetime(); }
};

// A pointer to an owner that reads as empty once the owner is gone.
//
// A destroyed node is freed only at the end of the frame. Until then `->` still reaches it, so a screen that has just
// destroyed itself can finish the function it is in. After that, dereferencing throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : Lifetime()) {}
  Handle(T& object) : Handle(&object) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
  T& operator*() const {
    if (_lifetime.IsFreed()) throw Error("An empty handle was used.");
    return *_object;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return _lifetime.IsAlive(); }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* _object = nullptr;
  Lifetime _lifetime;
};

}  // namespace loramel
