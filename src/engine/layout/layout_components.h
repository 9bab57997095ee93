#pragma once

namespace loramel {

class TemplateLibrary;

// The template keys "row", "column", "grid", "layoutElement", "fit" and "fullBleed".
void RegisterLayoutComponents(TemplateLibrary& library);

}  // namespace loramel
