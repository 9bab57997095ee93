#include "core/modules/submodule_holder.h"

#include <algorithm>

#include "engine/base/type_name.h"

namespace loramel {

// Both walk by index and check the size each time, because a submodule's hook may add to the list or empty it,
// which would leave an iterator dangling.
void SubmoduleHolder::ResetAllSubmodules() {
  for (size_t i = 0; i < _submodules.size(); ++i) _submodules[i].submodule->Reset();
}

void SubmoduleHolder::DestroyAllSubmodules() {
  for (size_t i = 0; i < _submodules.size(); ++i) _submodules[i].submodule->Destroy();
  std::ranges::move(_submodules, std::back_inserter(_destroyed));
  _submodules.clear();
}

void SubmoduleHolder::Add(std::type_index type, std::unique_ptr<Submodule> submodule) {
  if (std::ranges::find(_submodules, type, &Entry::type) != _submodules.end()) {
    Fail("Submodule of type {} is already registered.", TypeName(type));
  }
  _submodules.push_back({type, std::move(submodule)});
}

Submodule& SubmoduleHolder::Get(std::type_index type) const {
  const auto found = std::ranges::find(_submodules, type, &Entry::type);
  if (found == _submodules.end()) Fail("Submodule {} not found.", TypeName(type));
  return *found->submodule;
}

}  // namespace loramel
