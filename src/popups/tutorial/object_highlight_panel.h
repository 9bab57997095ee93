#pragma once

#include "core/popups/popup.h"
#include "engine/render/image.h"
#include "popups/tutorial/raised_nodes.h"

namespace loramel {

struct ObjectHighlightPanelProperties : PopupProperties {
  Handle<Node> objectToHighlight;
  // Runs `callbackDelay` after the screen has darkened.
  Action Callback;
  float callbackDelay = 0;
};

struct ObjectHighlightPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> fadeImage = Bind("fadeImage");
};

// Darkens the screen around one object for a moment and closes by itself. `OnClose` runs as it starts to clear.
class ObjectHighlightPanel final : public Popup<ObjectHighlightPanelView, ObjectHighlightPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{
      .className = "ObjectHighlightPanel", .popupType = PopupType::TUTORIAL, .affectedFromSafeArea = false};
  using Popup::Popup;

 private:
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;
  void Close() override;
  void AnimateClosing(Action onComplete) override;
  void OnClosingAnimationComplete() override { _raised.Lower(); }

  RaisedNodes _raised;
};

}  // namespace loramel
