/*
 * Builds a popover under a target from one shared template, then sizes and places it by its
 * content. The base constructor picks the arrow. The derived one fills in the text or icons,
 * measures them and passes the visible size to Place, which has to come last because it needs that
 * measurement.
 */
#include "widgets/messages/popover_controller.h"

#include "engine/render/image.h"
#include "engine/templates/template_library.h"
#include "engine/text/text.h"

namespace loramel {
namespace {

constexpr std::string_view TEMPLATE = "Widgets/Popover";

constexpr float NARROW_BG_WIDTH = 700;
constexpr float MEDIUM_BG_WIDTH = 750;
constexpr float WIDE_BG_WIDTH = 800;
// The background reaches this far past the visible card on every side.
constexpr float SIDE_MARGIN = 20;
constexpr float TEXT_MARGIN = 30;
constexpr float IMAGE_MARGIN = 10;

float GetBackgroundWidth(PopoverSize size) {
  if (size == PopoverSize::NARROW) return NARROW_BG_WIDTH;
  return size == PopoverSize::WIDE ? WIDE_BG_WIDTH : MEDIUM_BG_WIDTH;
}

}  // namespace

PopoverController::PopoverController(Node& node, const PopoverProperties& properties)
    : Component(node), _view(node), _properties(properties) {
  // The arrow is on the side that faces the target, so a card placed below has it on top.
  _view.topArrow->SetActive(properties.popoverPlacement == PopoverPlacement::DOWN);
  _view.bottomArrow->SetActive(properties.popoverPlacement == PopoverPlacement::UP);
}

// A MEDIUM popover gives 750 - 2 * 20 = 710.
float PopoverController::GetBackgroundVisualWidth() const {
  return GetBackgroundWidth(_properties.popoverSize) - 2 * SIDE_MARGIN;
}

// The node is made larger than the visible size by the margin on both sides. Its distance from the
// target grows with the visible height: 100 high with a margin of 10 gives y = 110 for UP and -110
// for DOWN. The arrows move by -x to cancel the sideways shift, so a card at x = 30 has its arrow
// at -30.
void PopoverController::Place(Vec2 visualSize, float extraOffset) {
  const float x = _properties.xOffset + extraOffset;
  const float distance = _properties.margin + visualSize.y;
  GetNode().SetSize(visualSize + 2 * SIDE_MARGIN);
  GetNode().SetPosition({x, _properties.popoverPlacement == PopoverPlacement::DOWN ? -distance : distance});
  _view.topArrow->SetX(-x);
  _view.bottomArrow->SetX(-x);
}

TextPopoverController& TextPopoverController::Show(Node& target, const TextPopoverProperties& properties) {
  return Instantiate<TextPopoverController>(TEMPLATE, target, properties);
}

TextPopoverController::TextPopoverController(Node& node, const TextPopoverProperties& properties)
    : PopoverController(node, properties.popover) {
  const Handle<Text> text = View(node).Bind("label");
  text->SetWrap(properties.fixedSize);
  text->SetText(properties.text);

  const float width = properties.fixedSize ? GetBackgroundVisualWidth() - 2 * TEXT_MARGIN : text->GetPreferredSize().x;
  // The width goes before the height, because the height of wrapped text depends on the width it
  // is given. At the fixed MEDIUM size that width is 710 - 60 = 650.
  text->GetNode().SetWidth(width);
  text->GetNode().SetHeight(text->GetPreferredSize().y);
  // A text 400 wide with 50 percent moves the card by 200 * 50 / 100 = 100.
  const float shift = properties.fixedSize ? 0 : width / 2 * properties.arrowOffsetPercent / 100;
  Place(text->GetNode().Size() + 2 * TEXT_MARGIN, shift);
}

IconPopoverController& IconPopoverController::Show(Node& target, const IconPopoverProperties& properties) {
  return Instantiate<IconPopoverController>(TEMPLATE, target, properties);
}

IconPopoverController::IconPopoverController(Node& node, const IconPopoverProperties& properties)
    : PopoverController(node, properties.popover) {
  Node& row = View(node).NodeAt("icons");
  // With no sprites this stays 0, and the card is just its two image margins, 20, high.
  float height = 0;
  for (const SpritePtr& sprite : properties.sprites) {
    Node& icon = row.AddChild(fmt::format("Icon{}", row.Children().size()));
    icon.Add<Image>(sprite).SetNativeSize();
    height = icon.Height();
  }
  Place({GetBackgroundVisualWidth(), height + 2 * IMAGE_MARGIN});
}

}  // namespace loramel
