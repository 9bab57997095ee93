#pragma once

#include <string>

#include "core/pools/poolable.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

struct VersusNotificationConfig {
  std::string title;
  std::string subtitle;
  bool showSubtitle = false;
  // The no-internet mark.
  bool showRightIcon = false;
};

// The duel's notice at the top of the level screen: the component at the root of its template. It rests where the
// template puts it and hides `hiddenYOffset` above that.
class VersusNotificationView final : public IPoolable {
 public:
  static constexpr float TITLE_FONT_SIZE_SINGLE = 55;
  static constexpr float TITLE_FONT_SIZE_WITH_SUBTITLE = 50;
  static constexpr float SLIDE_SECONDS = 0.35f;

  explicit VersusNotificationView(Node& node);

  void Configure(const VersusNotificationConfig& config);
  // Drops the notice in from above, with a little overshoot.
  Tween SlideIn(Action onComplete);
  // Lifts it away again and switches it off.
  Tween SlideOut(Action onComplete);

  Node& Root() const { return *_parts.rootRectTransform; }
  Vec2 SettlePosition() const { return _settlePosition; }
  Vec2 HiddenPosition() const { return _settlePosition + Vec2(0, hiddenYOffset); }

  float hiddenYOffset = 400;

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> rootRectTransform = Bind("");
    Handle<Text> titleText = Bind("plate/texts/title");
    Handle<Node> subtitleRoot = Bind("plate/texts/subtitle");
    Handle<Text> subtitleText = Bind("plate/texts/subtitle/label");
    Handle<Node> rightStatusRoot = Bind("plate/status");
  };

  void Reset() override { GetNode().SetActive(false); }

  Parts _parts;
  Vec2 _settlePosition;
};

}  // namespace loramel
