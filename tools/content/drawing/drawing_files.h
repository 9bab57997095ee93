#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// The files of a sketchbook, not yet parsed: enough to tell whether a picture has to be drawn again.
class DrawingFiles {
 public:
  // The names are paths below content/drawings/, without the extension.
  DrawingFiles(const Project& project, const std::vector<std::string>& names) {
    for (const std::string& name : names) _sources.push_back(project.Source("drawings/" + name + ".yaml"));
  }

  const std::vector<SourceFile>& Sources() const { return _sources; }

  Recipe RecipeFor(std::string_view picture) const {
    Recipe recipe("sketch 2");
    recipe.Add(picture);
    for (const SourceFile& source : _sources) recipe.Add(source.Read());
    return recipe;
  }

 private:
  std::vector<SourceFile> _sources;
};

}  // namespace loramel
