#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// What a player could see and press right now.
namespace loramel {

class Text;

// Active nodes of that name, or at the end of that "parent/name" path.
std::vector<Node*> FindActiveNodes(std::string_view path);

// The texts that are drawn inside the canvas, back to front. One may lie under a popup.
std::vector<Text*> VisibleTexts();
// Whether the node or something below it is drawn inside the canvas.
bool IsVisible(const Node& node);

// Where a press reaches the node's usable control, if anywhere.
std::optional<Vec2> PressPoint(const Node& node);
std::optional<Vec2> PressPoint(std::string_view path);
// Why a player could not press it: it is locked, covered or off the screen, and by what or where.
std::string WhyUnpressable(const Node& node);
std::vector<Node*> PressableNodes();

// The active nodes with their rectangles and texts, indented.
std::string DescribeTree(const Node& root, int depth = 0);

}  // namespace loramel
