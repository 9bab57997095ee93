#pragma once

#include <string_view>

#include "content/pipeline/project.h"
#include "engine/text/font_library.h"

namespace loramel {

// The characters that the built fonts can draw.
class FontCoverage {
 public:
  explicit FontCoverage(Project& project);

  // Reports each character of the text that would show as an empty box.
  void Check(std::string_view text, const Location& location) const;

 private:
  Project& _project;
  // Opens its files as they are needed.
  mutable FontLibrary _fonts;
};

}  // namespace loramel
