/*
 * Finds nodes, texts and places to press in the scene as a player would meet them. Names are
 * matched over the active tree, and visibility is read from the draw order. A press point is a
 * spot where the input system itself finds a control that belongs to the node. WhyUnpressable
 * walks the same spots to explain why there was none.
 */
#include "scenario/screen_reader.h"

#include "engine/input/input.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace loramel {
namespace {

constexpr float FAINTEST_ALPHA = 0.05f;

// The whole window, which reaches past the canvas's sides when it is wide: what stands there is on the screen too.
Rect WindowBounds() {
  // World space has its origin in the middle of the window, so the bounds run from minus half to
  // plus half.
  const Vec2 half = Scene::Get().WindowSize() * 0.5f;
  return {-half, half};
}

// A path names ancestors, not direct parents: "shop/button" matches a button anywhere below a node
// called shop.
bool IsAtPath(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole path is compared as the name.
  if (node.Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (IsAtPath(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

// The starting node is visited without a check of its own; below it, an inactive node hides its
// whole subtree. Parents come before their children.
void VisitActive(Node& node, const std::function<void(Node&)>& visit) {
  visit(node);
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf()) VisitActive(*child, visit);
  }
}

std::vector<Graphic*> VisibleGraphics() {
  std::vector<Graphic*> graphics;
  const Rect window = WindowBounds();
  const DrawOrder& order = Scene::Get().CollectDrawOrder();
  for (const DrawItem& item : order.Items()) {
    const Vec2 center = item.node->WorldCenter();
    // The two alphas multiply: 0.2 and 0.2 make 0.04, which is under the limit and counts as
    // unseen. Only the center is tested, so a graphic whose middle is off the window or masked
    // away is left out even if an edge shows.
    if (item.alpha * item.graphic->Alpha() >= FAINTEST_ALPHA && window.Contains(center) &&
        order.MasksAdmit(item, center)) {
      graphics.push_back(item.graphic);
    }
  }
  return graphics;
}

}  // namespace

std::vector<Node*> FindActiveNodes(std::string_view path) {
  std::vector<Node*> found;
  VisitActive(Scene::Get().Root(), [&](Node& node) {
    if (IsAtPath(node, path)) found.push_back(&node);
  });
  return found;
}

std::vector<Text*> VisibleTexts() {
  std::vector<Text*> texts;
  for (Graphic* graphic : VisibleGraphics()) {
    if (auto* text = dynamic_cast<Text*>(graphic)) texts.push_back(text);
  }
  return texts;
}

// A node that draws nothing itself is visible as long as something below it is.
bool IsVisible(const Node& node) {
  return std::ranges::any_of(VisibleGraphics(), [&](const Graphic* graphic) {
    return &graphic->GetNode() == &node || graphic->GetNode().IsUnder(node);
  });
}

// The middle of a dim layer lies under its dialog, so places near the edges are tried too.
constexpr Vec2 PRESS_SPOTS[] = {{0.5f, 0.5f}, {0.5f, 0.03f}, {0.5f, 0.97f}, {0.1f, 0.5f}, {0.9f, 0.5f}};

// Whether a press that meets this control reaches the node.
bool Reaches(const Control& control, const Node& node) {
  const Control* own = node.Get<Control>();
  // A node with its own control needs exactly that one, so a button inside a panel does not count
  // as the panel. Without one, a control above it will do, as for a label on a button, or one
  // below it.
  return own ? &control == own : control.GetNode().IsUnder(node) || node.IsUnder(control.GetNode());
}

// The places of the node, in the order tried, that lie on the screen.
std::vector<Vec2> OnScreenSpots(const Node& node) {
  const Rect area = node.LocalRect();
  const Rect window = WindowBounds();
  std::vector<Vec2> points;
  for (const Vec2 spot : PRESS_SPOTS) {
    // Spots are fractions of the rectangle. With a corner at (-100, -50) and a size of 200x100,
    // the spot {0.1, 0.5} is the local point (-80, 0).
    const Vec2 point = node.ToWorld(area.min + area.Size() * spot);
    if (window.Contains(point)) points.push_back(point);
  }
  return points;
}

// The first spot that works wins, so the middle is preferred. Nothing is returned for a node that
// is off the screen, covered or locked.
std::optional<Vec2> PressPoint(const Node& node) {
  for (const Vec2 point : OnScreenSpots(node)) {
    const Control* control = Input::ControlAt(point);
    if (control && control->IsInteractable() && Reaches(*control, node)) return point;
  }
  return std::nullopt;
}

namespace {

// A press goes through a faded group, and through a node that draws nothing itself.
std::string WhyNothingTakesAPress(const Node& node) {
  // The walk begins at the node itself, so the nearest group that hides it is the one named.
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && (group->Alpha() < FAINTEST_ALPHA || !group->BlocksPointer()))
      return fmt::format("it is hidden by the canvas group of {}, and nothing there takes a press", above->Path());
  }
  if (!IsVisible(node)) return "it is hidden: nothing of it is drawn, and nothing there takes a press";
  return "it is shown, but nothing there takes a press";
}

}  // namespace

// Meant for a node for which PressPoint found nothing. Every branch in the loop returns, so the
// first spot on the screen decides the answer, and the lines after the loop are reached only when
// no spot is on the screen.
std::string WhyUnpressable(const Node& node) {
  for (const Vec2 point : OnScreenSpots(node)) {
    const Control* control = Input::ControlAt(point);
    if (control && Reaches(*control, node)) {
      // The press reaches the right control, so that control must be refusing it. A group above it
      // may be the cause; if none is, the control itself is switched off.
      for (const Node* above = &control->GetNode(); above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
          return fmt::format("it is locked by the canvas group of {}", above->Path());
      }
      return fmt::format("it is locked: {} is switched off", control->GetNode().Path());
    }
    const Node* hit = Scene::Get().HitTest(point);
    if (hit) return fmt::format("it is covered: a press there meets {}", hit->Path());
    return WhyNothingTakesAPress(node);
  }
  const Vec2 center = node.WorldCenter();
  return fmt::format("it is off the screen, at ({:.0f}, {:.0f})", center.x, center.y);
}

std::optional<Vec2> PressPoint(std::string_view path) {
  // Several nodes may share a path. One that is covered or locked is passed over for a later one
  // that can be pressed.
  for (const Node* node : FindActiveNodes(path)) {
    if (const auto point = PressPoint(*node)) return point;
  }
  return std::nullopt;
}

std::vector<Node*> PressableNodes() {
  std::vector<Node*> nodes;
  VisitActive(Scene::Get().Root(), [&](Node& node) {
    // PressPoint comes last because it searches the screen at up to five spots, while the tests
    // before it only look at the node.
    const Control* control = node.CatchesPointer() ? node.Get<Control>() : nullptr;
    if (control && control->IsInteractable() && PressPoint(node)) nodes.push_back(&node);
  });
  return nodes;
}

std::string DescribeTree(const Node& root, int depth) {
  const Vec2 center = root.WorldCenter();
  // The empty string is padded to twice the depth, so a node at depth 2 is indented by 4 spaces.
  std::string lines = fmt::format("{:{}}{} ({:.0f}, {:.0f}) {:.0f}x{:.0f}", "", depth * 2, root.Name(), center.x,
                                  center.y, root.Width(), root.Height());
  if (const auto* text = root.Get<Text>()) lines += fmt::format(" \"{}\"", text->GetText());
  if (const auto* control = root.Get<Control>()) lines += control->IsInteractable() ? " [control]" : " [locked]";
  lines += '\n';
  // Inactive children are left out with all that is below them, but the root is described whether
  // it is active or not.
  for (const Node* child : root.Children()) {
    if (child->IsActiveSelf()) lines += DescribeTree(*child, depth + 1);
  }
  return lines;
}

}  // namespace loramel
