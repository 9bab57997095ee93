/*
 * Hides effects, ribbons and flying letters in a copied board, found by node name, so renaming
 * those nodes breaks it.
 */
#include "level/board/board_view.h"

namespace loramel {

void BoardHolderComponents::DisableForFakeBoard(Node& copy) {
  std::vector<Node*> inFlight;
  copy.VisitSubtree([&](Node& node) {
    const std::string& name = node.Name();
    if (name == "boardEffects" || name == "CongratsRibbon" || name == "flyingLetter") inFlight.push_back(&node);
  });
  // Done after the walk, so that no node changes while the tree is being visited.
  for (Node* node : inFlight) node->SetActive(false);
}

}  // namespace loramel
