#pragma once

#include "economy/avatars/profile_avatar_item.h"
#include "engine/scene/canvas_group.h"
#include "widgets/scroll_bar.h"

namespace loramel {

// One scrolling grid of the avatar picker.
class AvatarPage final : public Component {
 public:
  explicit AvatarPage(Node& node) : Component(node), _view(node) {}

  // Adds the avatar's cell, or gives the one that it has a fresh picture. An index without a picture gets none.
  void ShowAvatar(int index, std::function<void(int)> onClick);
  void MarkSelected(int index);
  bool IsEmpty() const { return _cells.empty(); }

  void FadeInScrollBar();
  void HideScrollBar() { _view.scrollBarGroup->SetAlpha(0); }

 private:
  struct PageView : View {
    using View::View;
    Handle<ScrollView> scrollView = Bind("viewport");
    Handle<ScrollBar> scrollBar = Attach<ScrollBar>("scrollBar", *scrollView);
    Handle<CanvasGroup> scrollBarGroup = Bind("scrollBar");
  };

  PageView _view;
  std::vector<Handle<ProfileAvatarItem>> _cells;
};

}  // namespace loramel
