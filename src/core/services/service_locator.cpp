/*
 * Keeps services in a map by type, with a list of types in the order of registration that the
 * destructor walks backwards.
 */
#include "core/services/service_locator.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace loramel {

ServiceLocator::~ServiceLocator() {
  while (!_order.empty()) {
    // Taken out before it is destroyed, since its destructor may use the registry.
    const auto newest = _services.extract(_order.back());
    // Comes before `newest` is destroyed, at the end of the pass: a service registered by that
    // destructor is then last in the list and goes next.
    _order.pop_back();
  }
}

void ServiceLocator::Add(std::type_index type, std::shared_ptr<void> service) {
  if (!_services.try_emplace(type, std::move(service)).second) {
    Fail("ServiceLocator: {} is already registered.", TypeName(type));
  }
  _order.push_back(type);
}

void* ServiceLocator::Find(std::type_index type) const {
  const auto found = _services.find(type);
  return found == _services.end() ? nullptr : found->second.get();
}

void ServiceLocator::FailMissing(std::type_index type) {
  Fail("ServiceLocator: {} is not registered.", TypeName(type));
}

}  // namespace loramel
