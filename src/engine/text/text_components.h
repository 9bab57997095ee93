#pragma once

#include "engine/text/text_painting.h"

namespace loramel {

class Properties;
class TemplateLibrary;

// Lets templates carry `text` and `textField`.
void RegisterTextComponents(TemplateLibrary& library);

// The outline and underlay keys of `text`, for components that keep several looks for a label.
TextStyle ReadTextStyle(const Properties& properties);

}  // namespace loramel
