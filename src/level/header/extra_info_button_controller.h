#pragma once

#include <string_view>

#include "core/ui/devad_button.h"

namespace loramel {

// The small button beside a special level's theme, which explains that kind of level.
class ExtraInfoButtonController final : public Component {
 public:
  explicit ExtraInfoButtonController(Node& node);

  // The action replaces the one that an earlier level gave.
  void Initialize(std::string_view sprite, Action action);
  // What the explanation's balloon points at.
  Node& HolderRectTransform() const { return *_button->holderRectTransform; }

 private:
  Handle<DevadButton> _button;
};

}  // namespace loramel
