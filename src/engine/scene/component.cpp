/*
 * Derives each component's running state from its enabled and removed flags and its node's
 * activity, in RefreshRunning, which calls the hooks only when the result changes.
 */
#include "engine/scene/component.h"

#include "engine/scene/canvas_group.h"
#include "engine/scene/scene.h"

namespace loramel {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::Remove() {
  if (std::exchange(_removed, true)) return;
  // OnDisable comes before OnDestroy, and both while the node still holds the component.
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
  Scene& scene = Scene::Get();
  if (!_running || scene.IsDirty() || !_node->CouldShowBelow()) return;
  // The node's own faded-out group hides its other components, but not a change of the group itself.
  const CanvasGroup* group = _node->_roles.group;
  if (group && group != this && group->IsEnabled() && group->Alpha() <= 0) return;
  scene.MarkDirty();
}

void Component::MarkLayoutDirty() const {
  if (_running) _node->MarkLayoutDirty();
}

void Component::RefreshRunning() {
  const bool running = _enabled && !_removed && _node->IsActiveInHierarchy();
  if (running == std::exchange(_running, running)) return;
  Scene::Get().MarkDirty();
  _node->MarkLayoutDirty();
  // A wish made while not running was only remembered, so it is listed now; when stopping, this
  // does nothing.
  SetWantsUpdates(_wantsUpdates);
  running ? OnEnable() : OnDisable();
}

}  // namespace loramel
