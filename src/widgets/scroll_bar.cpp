/*
 * Stretches the thumb, on each late update, over the part of the track that matches the visible
 * part of the content.
 */
#include "widgets/scroll_bar.h"

#include "engine/templates/view.h"

namespace loramel {

ScrollBar::ScrollBar(Node& node, ScrollView& scrollView)
    : Component(node), _scrollView(scrollView), _thumb(View(node).NodeAt("thumb")) {
  SetWantsUpdates(true);
}

void ScrollBar::OnLateUpdate(float) {
  _thumb->SetActive(_scrollView->MaxOffset() > 0);
  if (!_thumb->IsActiveSelf()) return;
  const float contentHeight = _scrollView->Content().Height();
  const float top = 1 - _scrollView->Offset() / contentHeight;
  // Content 1000 high, an offset of 300 and a view of 250 give top 0.7 and bottom 0.45.
  const float bottom = top - _scrollView->GetNode().Height() / contentHeight;
  _thumb->SetAnchors({0, Clamp01(bottom)}, {1, Clamp01(top)});
}

}  // namespace loramel
