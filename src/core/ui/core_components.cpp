/*
 * Ties the two template keys to the component classes that the library is to use for them.
 */
#include "core/ui/core_components.h"

#include "core/ui/devad_button.h"
#include "core/ui/safe_area_manager.h"
#include "engine/templates/template_library.h"

namespace loramel {

void RegisterCoreComponents(TemplateLibrary& library) {
  library.Register<DevadButton>("button", "interactable");
  library.Register<SafeAreaManager>("safeArea", "bottom");
}

}  // namespace loramel
