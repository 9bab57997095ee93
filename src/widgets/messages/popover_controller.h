#pragma once

#include "engine/render/sprite.h"
#include "engine/templates/view.h"

namespace loramel {

enum class PopoverPlacement { UP, DOWN, LEFT, RIGHT };
enum class PopoverSize { NARROW, MEDIUM, WIDE };

struct PopoverProperties {
  PopoverPlacement popoverPlacement = PopoverPlacement::UP;
  PopoverSize popoverSize = PopoverSize::MEDIUM;
  // Moves the card sideways; the arrow stays on the target.
  float xOffset = 0;
  // Added to the card's distance from the target.
  float margin = 0;
};

// A speech bubble that points at its parent node. It shows one text, or a row of pictures.
class PopoverController : public Component {
 public:
  PopoverController(Node& node, const PopoverProperties& properties);

  void Close() { GetNode().Destroy(); }

 protected:
  // The width of the visible card for this popover's size.
  float GetBackgroundVisualWidth() const;
  // `extraOffset` is added to the properties' own.
  void Place(Vec2 visualSize, float extraOffset = 0);

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> topArrow = Bind("topArrow");
    Handle<Node> bottomArrow = Bind("bottomArrow");
  };

  Parts _view;
  PopoverProperties _properties;
};

struct TextPopoverProperties {
  PopoverProperties popover;
  std::string text;
  // Wraps the text in the popover's size. Otherwise the card is as wide as the text on one line.
  bool fixedSize = false;
  // Moves a free-size card sideways by this share of half its text.
  float arrowOffsetPercent = 0;
};

class TextPopoverController final : public PopoverController {
 public:
  static TextPopoverController& Show(Node& target, const TextPopoverProperties& properties);

  TextPopoverController(Node& node, const TextPopoverProperties& properties);
};

struct IconPopoverProperties {
  PopoverProperties popover;
  std::vector<SpritePtr> sprites;
};

class IconPopoverController final : public PopoverController {
 public:
  static IconPopoverController& Show(Node& target, const IconPopoverProperties& properties);

  IconPopoverController(Node& node, const IconPopoverProperties& properties);
};

}  // namespace loramel
