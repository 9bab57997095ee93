/*
 * Turns a node's composed description into its rectangle, transform and pointer setting, and
 * supplies the factories behind "group" and "sorting". Both the rectangle code and the factories
 * look keys up through Properties, which marks each one as read; the library rejects whatever is
 * still unread once a node is built. The factories run only for a library that
 * RegisterSceneComponents has been called on.
 */
#include "engine/templates/node_properties.h"

#include "engine/scene/canvas_group.h"
#include "engine/scene/sorting_override.h"
#include "engine/templates/template_library.h"

namespace loramel {
namespace {

// Four numbers are [min x, min y, max x, max y]. A list of another length falls through to
// ReadAlignment, which takes two numbers as a point and rejects the rest.
Rect ReadAnchors(const Properties& anchor) {
  if (anchor.IsList() && anchor.Items().size() == 4) {
    const auto at = [&](int index) { return anchor.Items()[index].As<float>(); };
    return {{at(0), at(1)}, {at(2), at(3)}};
  }
  // Testing the prefix first means that a misspelt "stretch-..." is answered with the stretch
  // names instead of the alignment names.
  if (anchor.IsScalar() && anchor.As<std::string>().starts_with("stretch")) {
    return anchor.AsOneOf<Rect>({{"stretch", {{0, 0}, {1, 1}}},
                                 {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
                                 {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
                                 {"stretch-top", {{0, 1}, {1, 1}}},
                                 {"stretch-bottom", {{0, 0}, {1, 0}}},
                                 {"stretch-left", {{0, 0}, {0, 1}}},
                                 {"stretch-right", {{1, 0}, {1, 1}}}});
  }
  const Vec2 point = ReadAlignment(anchor);
  return {point, point};
}

void AddGroup(Node& node, const Properties& properties) {
  auto& group = node.Add<CanvasGroup>();
  group.SetAlpha(properties.Get("alpha", 1.0f));
  group.SetInteractable(properties.Get("interactable", true));
  group.SetBlocksPointer(properties.Get("blocksPointer", true));
}

void AddSorting(Node& node, const Properties& properties) {
  using enum SortingLayer;
  const auto layer = properties["layer"].AsOneOf<SortingLayer>({{"Background", BACKGROUND},
                                                                {"UnderUI", UNDER_UI},
                                                                {"UI", UI},
                                                                {"OverUI", OVER_UI},
                                                                {"Panel", PANEL},
                                                                {"Popup", POPUP},
                                                                {"Tutorial", TUTORIAL},
                                                                {"OverTutorial", OVER_TUTORIAL},
                                                                {"System", SYSTEM}});
  node.Add<SortingOverride>(layer, properties.Get("order", 0));
}

}  // namespace

Vec2 ReadAlignment(const Properties& name) {
  if (name.IsList()) return name.As<Vec2>();
  return name.AsOneOf<Vec2>({{"top-left", {0, 1}},
                             {"top", {0.5f, 1}},
                             {"top-right", {1, 1}},
                             {"left", {0, 0.5f}},
                             {"center", {0.5f, 0.5f}},
                             {"right", {1, 0.5f}},
                             {"bottom-left", {0, 0}},
                             {"bottom", {0.5f, 0}},
                             {"bottom-right", {1, 0}}});
}

void ApplyNodeProperties(Node& node, const Properties& description) {
  const Properties* anchor = description.Find("anchor");
  const Rect anchors = anchor ? ReadAnchors(*anchor) : Rect{Vec2(0.5f), Vec2(0.5f)};
  const Properties* pivot = description.Find("pivot");
  node.SetAnchors(anchors.min, anchors.max);
  node.SetPivot(pivot ? ReadAlignment(*pivot) : Vec2(0.5f));

  // 1 on an axis where the anchors span a distance, 0 where they meet: "stretch-x" gives (1, 0).
  // It switches the default size and the margin per axis.
  const Vec2 stretched = glm::sign(anchors.Size());
  const Vec2 size = description.Get("size", node.SizeDelta() * (1.0f - stretched));
  const Insets margin = description.Get("margin", Insets());
  // Reads the pivot back, so SetPivot has to come first. With "stretch", a centred pivot and
  // margin [10, 20, 30, 40], the total is (40, 60): the size delta becomes (-40, -60) and the
  // shift (10, 40) - (20, 30) = (-10, 10), away from the wider margins.
  const Vec2 marginShift = Vec2(margin.left, margin.bottom) - margin.Total() * node.Pivot();
  node.SetSizeDelta(size - margin.Total() * stretched);
  node.SetPosition(description.Get("pos", Vec2(0)) + marginShift * stretched);

  node.SetScale(description.Get("scale", Vec2(1)));
  node.SetRotation(description.Get("rotation", 0.0f));
  node.SetCatchesPointer(description.Get("catchesPointer", false));
}

void RegisterSceneComponents(TemplateLibrary& library) {
  // The last argument is the key that a bare value stands for, so "group: 0.5" sets the alpha and
  // "sorting: Popup" the layer.
  library.Register("group", AddGroup, "alpha");
  library.Register("sorting", AddSorting, "layer");
}

}  // namespace loramel
