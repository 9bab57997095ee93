/*
 * Makes "tapArea" a button, interactable unless its properties say otherwise, and "scroll" a
 * scroll view built from its node and properties.
 */
#include "engine/input/input_components.h"

#include "engine/input/button.h"
#include "engine/input/scroll_view.h"
#include "engine/templates/template_library.h"

namespace loramel {

void RegisterInputComponents(TemplateLibrary& library) {
  library.Register("tapArea", [](Node& node, const Properties& properties) {
    node.Add<Button>().SetInteractable(properties.Get("interactable", true));
  });
  library.Register<ScrollView>("scroll", "content");
}

}  // namespace loramel
