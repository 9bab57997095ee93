#pragma once

#include "engine/scene/node.h"

namespace loramel {

// Fades a whole subtree and decides whether the pointer can use it.
class CanvasGroup final : public Component {
 public:
  using Component::Component;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  Tween Fade(float alpha, float seconds);
  void KillTweens() { loramel::KillTweens(*this); }

  // Off: the subtree's controls do not respond, though they still stop the pointer.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Off: the pointer passes through the subtree.
  bool BlocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

  // All three at once: opaque and usable, or invisible and out of the way.
  void SetShown(bool shown);

  // True when no group on the node or above it is switched off.
  static bool AllowInteraction(const Node& node);

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<CanvasGroup>(*this); }

  float _alpha = 1;
  bool _interactable = true;
  bool _blocksPointer = true;
};

}  // namespace loramel
