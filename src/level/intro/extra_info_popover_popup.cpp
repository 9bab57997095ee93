/*
 * Lays out the balloon for one of two cases, a text alone or a text with an example pair below it.
 */
#include "level/intro/extra_info_popover_popup.h"

namespace loramel {
namespace {

constexpr float DESCRIPTION_Y_ABOVE_EXAMPLE = 55;
constexpr float HIGHLIGHT_PADDING = 32;

}  // namespace

void ExtraInfoPopoverPopup::ApplyContent() {
  const bool hasExample = _properties.isOppositeLevelInfo;
  Text& description = *_view.balloon->GetView().tutorialText;
  description.SetFont(hasExample ? "Medium" : "Bold");
  description.GetNode().SetY(hasExample ? DESCRIPTION_Y_ABOVE_EXAMPLE : 0);

  _view.exampleHolder->SetActive(hasExample);
  // Measured from the text itself, so the highlight fits a word of any length: 200 wide gives a
  // highlight of 232.
  const float wordWidth = _view.exampleRightText->GetPreferredSize().x;
  _view.exampleRightText->GetNode().SetWidth(wordWidth);
  _view.highlightBg->SetWidth(wordWidth + HIGHLIGHT_PADDING);
}

}  // namespace loramel
