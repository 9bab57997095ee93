#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace loramel {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::Remove() {
  if (std::exchange(_removed, true)) return;
  RefreshRunning();
  Guarded(_node->Name(), [this] { OnDestroy(); });
  EndLifetime();
  Scene::Get().FreeLater(_node->Release(*this));
}

void Component::SetWantsUpdates(bool wanted) {
  _wantsUpdates = wanted;
  if (wanted && _running) Scene::Get().ListForUpdates(*this);
}

void Component::MarkDirty() const {
  if (_running) Scene::Get().MarkDirty();
}

void Component::MarkLayoutDirty() const {
  if (_running) _node->MarkLayoutDirty();
}

void Component::RefreshRunning() {
  const bool running = _enabled && !_removed && _node->IsActiveInHierarchy();
  if (running == std::exchange(_running, running)) return;
  Scene::Get().MarkDirty();
  _node->MarkLayoutDirty();
  SetWantsUpdates(_wantsUpdates);
  running ? OnEnable() : OnDisable();
}

}  // namespace loramel
