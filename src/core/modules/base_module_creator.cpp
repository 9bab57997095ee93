/*
 * Passes a screen's reset and destruction on to its module, and does neither while there is no
 * module or its lifetime has ended.
 */
#include "core/modules/base_module_creator.h"

#include "engine/scene/canvas_group.h"

namespace loramel {

void BaseModuleCreator::DestroyModule() { GetNode().Destroy(); }

BaseModuleCreator& BaseModuleCreator::ResetModule() {
  if (HasModule()) _module->OnReset();
  return *this;
}

void BaseModuleCreator::HideModuleInstant() { GetNode().GetOrAdd<CanvasGroup>().SetShown(false); }

void BaseModuleCreator::OnDestroy() {
  if (HasModule()) _module->OnDestroy();
}

}  // namespace loramel
