/*
 * Switches a menu button between its selected and deselected looks, and scales further parts by
 * how near its page is. Selecting and deselecting share one icon motion, and the later call
 * replaces the earlier one's.
 */
#include "widgets/buttons/devad_nav_bar_button.h"

#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {
namespace {

constexpr float SELECTED_SIZE = 315;
constexpr float SELECTED_Y = 87;
constexpr float DESELECTED_SIZE = 250;
constexpr float SELECT_SECONDS = 0.1f;

}  // namespace

DevadNavBarButton::DevadNavBarButton(Node& node)
    : DevadButton(node), iconRectTransform(View(node).Bind("icon")), exclamationMark(node.Find("exclamationMark")) {}

void DevadNavBarButton::Select() {
  if (exclamationMark) exclamationMark->SetActive(false);
  if (text) text->GetNode().SetActive(true);
  MoveIcon(SELECTED_SIZE, SELECTED_Y);
}

void DevadNavBarButton::SelectInstant() {
  Select();
  // Select has already swapped the mark and the label, so only the icon is left to bring to its
  // end.
  _iconMotion.Complete();
}

void DevadNavBarButton::Deselect() {
  if (text) text->GetNode().SetActive(false);
  MoveIcon(DESELECTED_SIZE, 0);
}

void DevadNavBarButton::LerpAdditionalTargetsScale(float nearness, float smoothing) {
  // Half a page away, with the default maximum, the aim is 1.13. A smoothing of 0.2 takes a part
  // from 1 to 1.026, and repeated calls close in on the aim.
  const Vec2 scale(Lerp(1.0f, additionalMaxScale, Clamp01(nearness)));
  for (const Handle<Node>& target : additionalScaleTargets) {
    if (target) target->SetScale(Lerp(target->Scale(), scale, Clamp01(smoothing)));
  }
}

void DevadNavBarButton::MoveIcon(float size, float y) {
  _iconMotion.Kill();
  _iconMotion = Sequence(*this)
                    .Append(iconRectTransform->Resize(Vec2(size), SELECT_SECONDS))
                    .Join(iconRectTransform->MoveY(y, SELECT_SECONDS));
}

}  // namespace loramel
