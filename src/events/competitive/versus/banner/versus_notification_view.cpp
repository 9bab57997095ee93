/*
 * Fills in one notice and slides it between its resting place and a point `hiddenYOffset` above.
 * Configure comes before SlideIn; SlideOut ends with the node switched off, ready for another use.
 */
#include "events/competitive/versus/banner/versus_notification_view.h"

namespace loramel {
namespace {

constexpr float TITLE_MIN_FONT_SIZE = 30;
constexpr float TITLE_HEIGHT_SINGLE = 150;
constexpr float TITLE_HEIGHT_WITH_SUBTITLE = 84;

}  // namespace

// The resting place is read once here, before any slide has moved the node; read later, it could
// be the hidden place.
VersusNotificationView::VersusNotificationView(Node& node)
    : IPoolable(node), _parts(node), _settlePosition(node.Position()) {}

// A title by itself may take two lines; one with a subtitle has one. Either shrinks when a language needs more room.
void VersusNotificationView::Configure(const VersusNotificationConfig& config) {
  _parts.titleText->SetText(config.title);
  _parts.titleText->GetNode().SetHeight(config.showSubtitle ? TITLE_HEIGHT_WITH_SUBTITLE : TITLE_HEIGHT_SINGLE);
  _parts.titleText->SetAutoSize(TITLE_MIN_FONT_SIZE,
                                config.showSubtitle ? TITLE_FONT_SIZE_WITH_SUBTITLE : TITLE_FONT_SIZE_SINGLE);
  _parts.subtitleRoot->SetActive(config.showSubtitle);
  if (config.showSubtitle) _parts.subtitleText->SetText(config.subtitle);
  _parts.rightStatusRoot->SetActive(config.showRightIcon);
}

Tween VersusNotificationView::SlideIn(Action onComplete) {
  Node& root = Root();
  root.SetPosition(HiddenPosition());
  GetNode().SetActive(true);
  return root.Move(SettlePosition(), SLIDE_SECONDS).With(Ease::OUT_BACK).OnComplete(std::move(onComplete));
}

Tween VersusNotificationView::SlideOut(Action onComplete) {
  Node& root = Root();
  // Both slides first jump to their own starting point, so an unfinished one leaves no offset
  // behind.
  root.SetPosition(SettlePosition());
  return root.Move(HiddenPosition(), SLIDE_SECONDS)
      .With(Ease::IN_BACK)
      .OnComplete([node = Handle(GetNode()), onComplete = std::move(onComplete)] {
        // The handle covers a node destroyed during the slide. Switching off comes before the
        // callback, which may already reuse the view.
        if (node) node->SetActive(false);
        Invoke(onComplete);
      });
}

}  // namespace loramel
