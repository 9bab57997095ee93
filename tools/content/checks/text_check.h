#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Every key is defined once, in every language, with the placeholders of its English text and characters that the
// fonts have. The text resources too must hold only characters that the fonts have.
void CheckTexts(Project& project);

}  // namespace loramel
