#pragma once

#include <optional>

#include "core/modules/submodule_holder.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "payloads/game_modes.h"
#include "wordsearch/generator/created_level.h"

namespace loramel {

// A simulated phone that draws a board as the game does, with every word highlighted, under a line of its figures.
class LevelGeneratorBoardDisplayer final : public Component {
 public:
  explicit LevelGeneratorBoardDisplayer(Node& node) : Component(node), _view(node) {}

  // Puts an empty screen of that mode into the phone.
  void Open(GameMode mode);
  void CreateBoard(const CreatedLevel& createdLevel);
  void Clear(std::string_view reason);

  // Of the board shown.
  std::optional<int> Seed() const { return _seed; }
  void SetInfo(std::string_view text) { _view.infoText->SetText(text); }

 private:
  struct DeviceHolder : View {
    using View::View;
    Handle<Node> phone = Bind("phone");
    Handle<Text> infoText = Bind("infoText");
  };

  void OnDestroy() override { _submodules.DestroyAllSubmodules(); }

  DeviceHolder _view;
  Handle<Node> _boardGroup;
  GameMode _mode = GameMode::NORMAL;
  SubmoduleHolder _submodules;
  std::optional<int> _seed;
};

}  // namespace loramel
