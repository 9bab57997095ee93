#pragma once

#include "core/modules/submodule.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

// The bubble above the board that spells the swipe in its colour, and then shows what came of it.
class PreviewSubmodule final : public Submodule {
 public:
  // The node is made from the template "Level/WordPreview".
  explicit PreviewSubmodule(Node& preview) : _view(preview) {}

  // Cuts the last swipe's outcome short.
  void OnDragStart(Color previewColor, Color previewTextStrokeColor);
  void SetPreview(std::string_view text);

  // A word that was swiped backwards sorts itself into reading order.
  void OnWordFound(bool foundReverse);
  void OnWordFailed() { ShakeAndHide(); }
  void OnExtraWordFoundAgain() { ShakeAndHide(); }
  void OnInvalidWord() { Hide(); }
  void OnExtraWord() { Hide(); }
  void OnExtraWordsFull() { Hide(); }

 private:
  struct PreviewComponentHolder : View {
    using View::View;
    Handle<Node> previewRect = Bind("previewBubble");
    Handle<Image> colorImage = Bind("previewBubble");
    Handle<Text> previewText = Bind("previewText");
  };

  void OnReset() override { Hide(); }

  void Hide();
  void ShakeAndHide();
  void ReverseLetters();

  PreviewComponentHolder _view;
  Scope _outcome;
};

}  // namespace loramel
