#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Every key is defined once, in every language, with the placeholders of its English text and characters that the
// fonts have. A text about a count gives in each language exactly the forms that the language's plural rules use. The
// text resources too must hold only characters that the fonts have.
void CheckTexts(Project& project);

}  // namespace loramel
