#pragma once

namespace loramel {

class TemplateLibrary;

// The key "clips". Register it after "image", which a clip may refer to on its own node.
void RegisterClipComponents(TemplateLibrary& library);

}  // namespace loramel
