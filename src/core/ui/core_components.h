#pragma once

namespace loramel {

class TemplateLibrary;

// Lets templates use the keys `button` and `safeArea`.
void RegisterCoreComponents(TemplateLibrary& library);

}  // namespace loramel
