#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace loramel {

// Makes an object reachable as `T::Get()` for as long as it lives.
//
// The object still has an ordinary owner (the engine, the app or a test), so no state outlasts a run and a test can
// quit and start again in one process. A newer instance hides an older one until it is destroyed.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static T& Get() {
    if (!_current) throw std::logic_error(std::string("No instance exists of ") + typeid(T).name());
    return *static_cast<T*>(_current);
  }
  static T* TryGet() { return static_cast<T*>(_current); }

 protected:
  Current() : _hidden(std::exchange(_current, this)) {}
  ~Current() {
    Current** link = &_current;
    while (*link != this) link = &(*link)->_hidden;
    *link = _hidden;
  }

 private:
  static inline Current* _current = nullptr;
  Current* _hidden;
};

}  // namespace loramel
