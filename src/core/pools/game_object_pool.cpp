/*
 * Moves handles between a queue of free items and a queue of items on loan. Taking uses the front
 * of the free queue and returning adds to its back, so the item idle longest goes out next.
 */
#include "core/pools/game_object_pool.h"

namespace loramel {

UntypedGameObjectPool::UntypedGameObjectPool(Factory factory, GameObjectPoolProperties properties)
    : _factory(std::move(factory)), _properties(std::move(properties)) {
  // An initial capacity of 3 runs the factory three times here, so the parent must already be
  // alive.
  for (int i = 0; i < _properties.initialCapacity; ++i) _objects.emplace_back(CreateObject());
}

void UntypedGameObjectPool::ReturnObject(IPoolable& item) {
  const Handle<IPoolable> handle = item;
  if (!handle) return;
  Node& node = item.GetNode();
  if (std::ranges::count(_objects, handle) > 0) {
    Fail("GameObject Pool: Same object returned more than once: {}", node.Name());
  }
  // Also sweeps out the dead handles of items destroyed while on loan.
  std::erase_if(_usedObjects, [&](const Handle<IPoolable>& used) { return !used || used == handle; });
  _objects.push_back(handle);

  item._untilReturned.CancelAll();
  node.KillTweensInSubtree();
  if (_properties.parent) node.SetParent(*_properties.parent, Keep::WORLD);
  item.Reset();
}

void UntypedGameObjectPool::ReturnAllObjects() {
  while (!_usedObjects.empty()) {
    const Handle<IPoolable> item = _usedObjects.front();
    // Popped before the check, so that a dead handle cannot keep the loop running.
    _usedObjects.pop_front();
    if (item) ReturnObject(*item);
  }
}

void UntypedGameObjectPool::DisposePool() {
  ReturnAllObjects();
  for (const Handle<IPoolable>& item : std::exchange(_objects, {})) {
    if (item) item->GetNode().Destroy();
  }
}

IPoolable& UntypedGameObjectPool::Take() {
  while (!_objects.empty() && !_objects.front()) _objects.pop_front();
  if (_objects.empty()) _objects.emplace_back(CreateObject());
  _usedObjects.push_back(_objects.front());
  _objects.pop_front();
  return *_usedObjects.back();
}

IPoolable& UntypedGameObjectPool::CreateObject() {
  IPoolable& item = _factory(*_properties.parent);
  item.GetNode().SetActive(!_properties.createInactive);
  return item;
}

}  // namespace loramel
