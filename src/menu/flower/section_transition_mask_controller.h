#pragma once

#include "engine/input/button.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

// Each runs exactly once, in this order, however early the player skips.
struct SectionTransitionProperties {
  Action OnMaskClosedAction;
  Action OnMaskOpenStartAction;
  // `interval` is how long the menu's buttons should be given to come in.
  std::function<void(float interval, bool tapToSkip)> OnPlayButtonAreaVisible;
};

// An iris that shuts on one section and opens on the next. It destroys itself when it is done.
class SectionTransitionMaskController final : public Component {
 public:
  static constexpr std::string_view TEMPLATE = "Menu/SectionTransition";

  SectionTransitionMaskController(Node& node, SectionTransitionProperties properties);

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> iris = Bind("iris");
    Handle<Node> sparkle = Bind("sparkle");
    Handle<Button> tapToSkipButton = Bind("");
    Handle<Text> tapToSkipText = Bind("tapToSkipText");
  };

  Sequence Twinkle() const;
  void OnTapToSkipButtonClick();
  void RunPlayAreaStep(float interval, bool tapToSkip);

  Nodes _view;
  SectionTransitionProperties _properties;
};

}  // namespace loramel
