#pragma once

#include <string_view>
#include <unordered_set>

#include "content/pipeline/project.h"

namespace loramel {

// The characters that the built fonts can draw.
class FontCoverage {
 public:
  explicit FontCoverage(Project& project);

  // Reports each character of the text that would show as an empty box.
  void Check(std::string_view text, const Location& location) const;

 private:
  Project& _project;
  std::unordered_set<char32_t> _characters;
};

}  // namespace loramel
