#pragma once

#include "engine/layout/layout_element.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"

namespace loramel {

// The rectangles and faders that the level's templates share with the daily puzzle's.
struct PlayComponentHolder : View {
  using View::View;

  Handle<Image> fadePanelImage = Bind("fadePanel");
  Handle<Node> wholeScreenHolderRectTransform = Bind("wholeScreenHolder");
  Handle<CanvasGroup> mainCanvasGroup = Bind("wholeScreenHolder");
  Handle<Node> safeAreaRectTransform = Bind("safeArea");
  Handle<CanvasGroup> topHolderCanvasGroup = Bind("topHolder");
  Handle<CanvasGroup> shopButtonCanvasGroup = Bind("shopButton");
  Handle<Node> bottomButtonHolderRectTransform = Bind("bottomButtonHolder");
  Handle<CanvasGroup> bottomButtonHolderCanvasGroup = Bind("bottomButtonHolder");
  // Carries the picture of a finished board off the screen.
  Handle<Node> fakeBoardHolderRectTransform = Bind("fakeBoardHolder");

  // Everything between the header and the buttons.
  Handle<Node> boardMoverRectTransform = Bind("boardMover");
  Handle<LayoutElement> boardLayoutElement = Bind("boardMover");
  Handle<CanvasGroup> boardHolderCanvasGroup = Bind("boardHolder");
  Handle<Node> boardGroupHolderRectTransform = Bind("boardGroupHolder");
  Handle<Node> board = Bind("board");
  Handle<Node> wordPreview = Bind("wordPreview");
  Handle<Node> wordDisplayBgRectTransform = Bind("wordDisplayBg");
  Handle<CanvasGroup> wordDisplayCanvasGroup = Bind("wordDisplayBg");
  Handle<Node> wordDisplayHolderRectTransform = Bind("wordDisplayHolder");
};

}  // namespace loramel
