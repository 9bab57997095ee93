#include "level/hints/hint_controller_submodule.h"

#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

// A second mark on one letter would tell the player nothing, and the key word would give the whole level away.
bool CanBeHinted(const std::shared_ptr<Word>& word) {
  return !word->isFound && !word->isHinted && !word->isKeyWord && !word->letters.front()->IsHinted();
}

}  // namespace

HintControllerSubmodule::HintControllerSubmodule(HintControllerSubmoduleProperties properties)
    : _purchase(ItemType::HINT, std::move(properties.purchase)), _onHintUsed(std::move(properties.OnHintUsed)) {}

void HintControllerSubmodule::OnLevelCreated(const Words& words) {
  _words = words;
  _purchase.OnLevelCreated();
}

void HintControllerSubmodule::OnHintButtonClicked() {
  const auto word = std::ranges::find_if(_words, CanBeHinted);
  if (!_purchase.TryPay(word != _words.end())) return;
  (*word)->isHinted = true;
  Invoke(_onHintUsed, **word);
}

}  // namespace loramel
