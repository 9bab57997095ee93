#pragma once

#include "engine/clips/clip_player.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"

namespace loramel {

// The claim panel's gift box: it takes the place of a small gift on the screen, jumps to the middle and opens.
class ClaimGiftBox final : public Component {
 public:
  explicit ClaimGiftBox(Node& node) : Component(node), _view(node) {}

  // Closed, and lying over that gift. It also wears its colours when the gift has a "box" and a "lid".
  void TakePlaceOf(const Handle<Node>& gift);

  // To an anchored position.
  Tween JumpTo(Vec2 landing);
  void PlayOpening();
  Tween FadeOut(float seconds) { return _view.group->Fade(0, seconds); }

 private:
  struct Parts : View {
    using View::View;
    Handle<CanvasGroup> group = Bind("");
    Handle<ClipPlayer> clips = Bind("");
    Handle<Image> box = Bind("box");
    Handle<Image> lid = Bind("lid");
  };

  Parts _view;
};

}  // namespace loramel
