/*
 * Ties template keys to the layout components that they add to a node, so that templates can ask
 * for them by name.
 */
#include "engine/layout/layout_components.h"

#include "engine/layout/full_bleed.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout.h"
#include "engine/layout/size_fitter.h"
#include "engine/templates/template_library.h"

namespace loramel {

void RegisterLayoutComponents(TemplateLibrary& library) {
  // Row and column are one class, so each lambda supplies the direction that the properties do not
  // carry.
  library.Register("row", [](Node& node, const Properties& p) { node.Add<LinearLayout>(X_AXIS, p); });
  library.Register("column", [](Node& node, const Properties& p) { node.Add<LinearLayout>(Y_AXIS, p); });
  library.Register<GridLayout>("grid");
  library.Register<LayoutElement>("layoutElement");
  library.Register<SizeFitter>("fit", "axes");
  library.Register<FullBleed>("fullBleed");
}

}  // namespace loramel
