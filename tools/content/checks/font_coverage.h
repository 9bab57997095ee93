#pragma once

#include <mutex>
#include <string_view>

#include "content/pipeline/project.h"
#include "engine/text/font_library.h"

namespace loramel {

// The characters that the built fonts can draw. The project holds the one that all checks share: a font library is
// reachable as the current one while it lives, so a second one made on another thread would race with the first.
class FontCoverage {
 public:
  explicit FontCoverage(Project& project);

  // Reports each character of the text that would show as an empty box.
  void Check(std::string_view text, const Location& location) const;

 private:
  Project& _project;
  // Opens its files as they are needed, so the checks' jobs take turns.
  mutable std::mutex _mutex;
  mutable FontLibrary _fonts;
};

}  // namespace loramel
