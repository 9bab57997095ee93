#pragma once

#include <string>

// The desktop's clipboard. Both need an open window.
namespace loramel {

std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace loramel
