#pragma once

#include <functional>

#include "engine/input/button.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/templates/view.h"

namespace loramel {

// One cell of the profile editor's avatar picker.
class ProfileAvatarItem final : public Component {
 public:
  static constexpr std::string_view TEMPLATE = "Widgets/ProfileAvatarItem";

  explicit ProfileAvatarItem(Node& node);

  // The cell starts out marked when it shows the player's stored avatar. A click hands over the cell's index.
  void Initialize(int index, SpritePtr sprite, std::function<void(int)> onClick);
  // Marks the cell when it is the chosen one.
  void SetProfileAvatarProperties(int selectedAvatarIndex);
  int GetAvatarIndex() const { return _index; }

 private:
  struct CellView : View {
    using View::View;
    Handle<Button> button = Bind("");
    Handle<Image> avatar = Bind("avatar");
    Handle<Image> frame = Bind("frame");
    Handle<Node> tick = Bind("tick");
  };

  CellView _view;
  std::function<void(int)> _onClick;
  int _index = 0;
};

}  // namespace loramel
