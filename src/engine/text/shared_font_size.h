#pragma once

#include <span>

#include "engine/text/text.h"

namespace loramel {

// Texts that stand side by side, as the paragraphs of a page, take one size: the smallest that any of them has arrived
// at. It becomes the largest size of those that shrink to fit, so that a change of rectangle can only shrink them more.
void ShareFontSize(std::span<Text* const> texts);

}  // namespace loramel
