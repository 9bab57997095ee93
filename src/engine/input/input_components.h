#pragma once

namespace loramel {

class TemplateLibrary;

// The template keys "tapArea" and "scroll".
void RegisterInputComponents(TemplateLibrary& library);

}  // namespace loramel
