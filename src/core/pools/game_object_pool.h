#pragma once

#include <deque>

#include "core/pools/poolable.h"
#include "engine/templates/template_library.h"

namespace loramel {

struct GameObjectPoolProperties {
  // Where items are made and where they return to.
  Handle<Node> parent;
  int initialCapacity = 0;
  bool createInactive = false;
};

// The part of `GameObjectPool` that does not depend on the item's class.
class UntypedGameObjectPool {
 public:
  UntypedGameObjectPool(const UntypedGameObjectPool&) = delete;
  UntypedGameObjectPool& operator=(const UntypedGameObjectPool&) = delete;

  // Moves the item back under the pool's parent and resets it. Throws when it is already there.
  void ReturnObject(IPoolable& item);
  void ReturnAllObjects();
  // Returns every item and destroys it. Not needed when the items' parent is about to be destroyed.
  void DisposePool();

 protected:
  using Factory = std::function<IPoolable&(Node& parent)>;

  UntypedGameObjectPool(Factory factory, GameObjectPoolProperties properties);

  IPoolable& Take();

 private:
  IPoolable& CreateObject();

  Factory _factory;
  GameObjectPoolProperties _properties;
  std::deque<Handle<IPoolable>> _objects;
  std::deque<Handle<IPoolable>> _usedObjects;
};

// Lends out copies of a template, first in, first out, and makes another when none is free. An item that is destroyed
// while it is out is simply forgotten.
template <std::derived_from<IPoolable> T>
class GameObjectPool : public UntypedGameObjectPool {
 public:
  GameObjectPool(std::string templateName, GameObjectPoolProperties properties)
      : GameObjectPool([templateName](Node& parent) -> T& { return Instantiate<T>(templateName, parent); },
                       std::move(properties)) {}
  // For items that take more than their node to make.
  GameObjectPool(std::function<T&(Node& parent)> factory, GameObjectPoolProperties properties)
      : UntypedGameObjectPool(std::move(factory), std::move(properties)) {}

  // As the last user left it: neither activated nor moved.
  T& GetObject() { return static_cast<T&>(Take()); }
};

}  // namespace loramel
