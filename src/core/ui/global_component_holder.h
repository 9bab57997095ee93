#pragma once

#include "engine/input/button.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

// The layers of the main scene that popups and screens share.
struct GlobalComponentHolder : View {
  using View::View;

  // Carries what flies from one screen into the next.
  Handle<Node> transitionCanvas = Bind("transitionCanvas");
  Handle<Node> panelHolderWithSafeArea = Bind("panelHolderWithSafeArea");
  Handle<Node> panelHolderWithoutSafeArea = Bind("panelHolderWithoutSafeArea");
  Handle<Node> popupHolderWithSafeArea = Bind("popupHolderWithSafeArea");
  Handle<Node> popupHolderWithoutSafeArea = Bind("popupHolderWithoutSafeArea");
  Handle<Node> tutorialHolderWithSafeArea = Bind("tutorialHolderWithSafeArea");
  Handle<Node> tutorialHolderWithoutSafeArea = Bind("tutorialHolderWithoutSafeArea");
  // Above every popup.
  Handle<Node> claimHolderCanvasRectTransform = Bind("claimHolder");
  // The dimming behind dialogs.
  Handle<Image> fadePanelImage = Bind("fadePanel");
  Handle<Button> fadePanelButton = Bind("fadePanel");
};

}  // namespace loramel
