#include "menu/header/menu_ui_holder.h"

namespace loramel {

MenuUIHolder::MenuUIHolder(Node& homePage) : View(homePage) {}

}  // namespace loramel
