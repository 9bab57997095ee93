#pragma once

#include "engine/base/math.h"

namespace loramel {

class Node;
class Properties;
class TemplateLibrary;

// Sets a node's rectangle from the keys of its description.
void ApplyNodeProperties(Node& node, const Properties& description);

// "top-left", "center", "right"... as a point of the unit square, y up.
Vec2 ReadAlignment(const Properties& name);

// The keys "group" and "sorting".
void RegisterSceneComponents(TemplateLibrary& library);

}  // namespace loramel
