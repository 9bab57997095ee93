#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "core/modules/submodule.h"

namespace loramel {

// A module's submodules, one per type. They are reset and destroyed in the order in which they were added.
class SubmoduleHolder {
 public:
  SubmoduleHolder() = default;
  SubmoduleHolder(const SubmoduleHolder&) = delete;
  SubmoduleHolder& operator=(const SubmoduleHolder&) = delete;

  // Makes a `Made` and files it under `T`. Throws when `T` is taken.
  template <class T, class Made = T, class... Args>
  Made& AddSubmodule(Args&&... args) {
    auto submodule = std::make_unique<Made>(std::forward<Args>(args)...);
    Made& added = *submodule;
    Add(typeid(T), std::move(submodule));
    return added;
  }

  // Throws when there is none.
  template <class T>
  T& GetSubmodule() const {
    return static_cast<T&>(Get(typeid(T)));
  }

  void ResetAllSubmodules();
  // None can be found afterwards. Their memory goes with the holder, since one of them may be the caller.
  void DestroyAllSubmodules();

 private:
  struct Entry {
    std::type_index type;
    std::unique_ptr<Submodule> submodule;
  };

  void Add(std::type_index type, std::unique_ptr<Submodule> submodule);
  Submodule& Get(std::type_index type) const;

  std::vector<Entry> _submodules;
  std::vector<Entry> _destroyed;
};

}  // namespace loramel
