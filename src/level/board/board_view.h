#pragma once

#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

// The nodes of the template "Level/Board".
struct BoardView : View {
  using View::View;

  // The paper. A swipe may start anywhere on it.
  Handle<Image> boardBgImage = Bind("");
  // Turns with the shuffle. Its three layers, back to front, share its space.
  Handle<Node> letterHolder = Bind("letterHolder");
  Handle<Node> capsules = Bind("capsules");
  Handle<Node> hintDots = Bind("hintDots");
  Handle<Node> letters = Bind("letters");
  Handle<Node> effects = Bind("boardEffects");
  Handle<Node> ribbons = Bind("ribbons");
};

struct BoardHolderComponents {
  // A copy of the board is a still picture, in which whatever was in flight would hang frozen.
  static void DisableForFakeBoard(Node& copy);
};

}  // namespace loramel
