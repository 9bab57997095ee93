#pragma once

#include "core/modules/submodule.h"
#include "engine/scene/node.h"

namespace loramel {

class SubmoduleHolder;
class WordHighlight;

// Ends a key-word level. If the key word itself was found, a rocket goes up and the remaining words are shown as found
// before the level leads on. The level is counted at once either way.
class KeyWordLevelSubmodule final : public Submodule {
 public:
  KeyWordLevelSubmodule(const SubmoduleHolder& submodules, Node& canvasRect)
      : _submodules(submodules), _canvasRect(canvasRect) {}

  void OnKeyWordLevelEnd(bool keyWordTriggered);

 private:
  void OnReset() override;

  void KeyWordLevelEndAnimation(const std::vector<Handle<WordHighlight>>& highlights);

  const SubmoduleHolder& _submodules;
  Handle<Node> _canvasRect;
  Handle<Node> _rocket;
};

}  // namespace loramel
