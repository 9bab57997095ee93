#pragma once

#include "core/ui/devad_button.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "widgets/messages/popover_controller.h"

namespace loramel {

// The button on the pot, and the tab behind it that tells how far the section has come. A click slides the tab out and
// names the flower, until the next touch anywhere.
class MenuFlowerInfoButtonController final : public Component {
 public:
  explicit MenuFlowerInfoButtonController(Node& node);

  void SetFlowerName(std::string name) { _flowerName = std::move(name); }
  void UpdateProgressText(int percent);
  void Show();
  void Hide();

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> infoSlider = Bind("infoSlider");
    Handle<Text> infoText = Bind("infoText");
    Handle<DevadButton> button = Bind("flowerInfoButton");
  };

  void OnClick();
  void OnUpdate(float deltaTime) override;
  void Slide(float x, Ease ease);

  Nodes _view;
  std::string _flowerName;
  Tween _slide;
  // There for as long as the tab is out by the player's click.
  Handle<TextPopoverController> _popover;
};

}  // namespace loramel
