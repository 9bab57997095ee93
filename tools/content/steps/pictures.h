#pragma once

#include "content/pipeline/build.h"

namespace loramel {

// The drawing as a PNG file, `scale` pixels to a unit.
std::string RasterizeSvg(std::string_view svg, float scale = 1);

// Makes pictures/<path>.png of each content/art/<path>.svg, and pictures/index.json with their sizes and slices.
//
// A drawing with a <path>.yaml beside it is a pattern. Each entry of that file makes the picture <path>_<entry>, with
// the entry's values in place of the drawing's ${name} marks; the entry "default" adds nothing to the name. The root
// attribute data-variants names further such files, which several patterns can share. They multiply, and come first.
void BuildPictures(Build& build);

}  // namespace loramel
