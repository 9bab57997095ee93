#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

// The side of its target that a balloon stands on.
enum class BalloonPlacement { UP, DOWN };

struct TutorialBalloonProperties {
  BalloonPlacement balloonPlacement = BalloonPlacement::UP;
  // What the balloon stands above or below.
  Handle<Node> balloonPointerRectTransform;
  // What its arrow points at; by default the same.
  Handle<Node> arrowPointerRectTransform;
  // From the middle of the pointer to the middle of the balloon.
  float balloonHolderPositionOffset = 0;
  // Where these are 0 the template's size holds.
  float balloonBgWidth = 0;
  float balloonBgHeight = 0;
  std::string tutorialString;
};

struct TutorialBalloonView : View {
  using View::View;
  // Hovers and slides, while the root keeps its place.
  Handle<Node> tutorialHolder = Bind("balloonBody");
  Handle<CanvasGroup> canvasGroup = Bind("balloonBody");
  Handle<Node> tutorialBackground = Bind("balloonBackground");
  Handle<Node> tutorialBottomArrow = Bind("bottomArrow");
  Handle<Node> tutorialTopArrow = Bind("topArrow");
  Handle<Text> tutorialText = Bind("tutorialText");
};

// A text balloon across the screen, made from the template "Tutorial/Balloon", with an arrow towards what it explains.
//
// It stays with its target when that moves, and takes the other side when the one asked for has no room.
class TutorialBalloonController final : public Component {
 public:
  // How far it bobs above its place.
  static constexpr float HOVER_HEIGHT = 10;

  explicit TutorialBalloonController(Node& node);

  void InitializeTutorialBalloon(TutorialBalloonProperties properties);
  // Another target, for a balloon that would hide something where it was put.
  void HangBelow(Node& target, float gap);
  bool Covers(const Node& node) const { return GetNode().WorldBounds().Overlaps(node.WorldBounds()); }
  const TutorialBalloonView& GetView() const { return _view; }

  // Hides it by folding it to nothing, ready for `Unfold` or `OpenTutorialBalloon`.
  void Fold();
  // For a step of the caller's own sequence.
  Tween Unfold();
  void OpenTutorialBalloon();
  // Fades in as it slides away from its target.
  void PlayEntryAnimation(float seconds);
  // Bobs for as long as `owner` lives.
  void Hover(const Owner& owner);

 private:
  void OnLateUpdate(float) override { Place(); }
  void Place();

  TutorialBalloonView _view;
  TutorialBalloonProperties _properties;
  Vec2 _size;
  // 1 while it stands above its target, -1 below.
  float _side = 1;
};

}  // namespace loramel
