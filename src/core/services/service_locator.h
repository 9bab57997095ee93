#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/current.h"

namespace loramel {

// Owns the long-lived services of one run, one object per type, and destroys them newest first. A service can
// therefore rely on every service that existed when it was made, down to its own destructor.
class ServiceLocator : public Current<ServiceLocator> {
 public:
  ServiceLocator() = default;
  ~ServiceLocator();

  // Files the object under `T`, which may be an interface. Throws when `T` is taken.
  template <class T>
  T& Register(std::unique_ptr<T> service) {
    T& registered = *service;
    Add(typeid(T), std::move(service));
    return registered;
  }

  // Throws when nothing is filed under `T`.
  template <class T>
  T& GetService() const {
    T* service = FindService<T>();
    if (!service) FailMissing(typeid(T));
    return *service;
  }

  template <class T>
  T* FindService() const {
    return static_cast<T*>(Find(typeid(T)));
  }

 private:
  void Add(std::type_index type, std::shared_ptr<void> service);
  void* Find(std::type_index type) const;
  [[noreturn]] static void FailMissing(std::type_index type);

  std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
  std::vector<std::type_index> _order;
};

template <class T>
T& Service() {
  return ServiceLocator::Get().GetService<T>();
}

// Null while the service does not exist.
template <class T>
T* FindService() {
  const ServiceLocator* locator = ServiceLocator::TryGet();
  return locator ? locator->FindService<T>() : nullptr;
}

template <class T, class... Args>
T& RegisterService(Args&&... args) {
  return ServiceLocator::Get().Register(std::make_unique<T>(std::forward<Args>(args)...));
}

// The run's one `T`, made at first use. This is where a class of static functions keeps its state.
template <class T>
T& LazyService() {
  T* service = FindService<T>();
  return service ? *service : RegisterService<T>();
}

}  // namespace loramel
