#pragma once

#include "core/pools/poolable.h"
#include "engine/templates/view.h"

namespace loramel {

class CanvasGroup;
class Text;

enum class ToastMessageTargetDirection { DOWN, UP };

struct ToastMotion {
  float startPositionY = 0;
  ToastMessageTargetDirection direction = ToastMessageTargetDirection::UP;
  // Between its pop and its drift.
  float holdSeconds = 0;
  // Among the system's layer: 0 is under the outside services' cards.
  int sortingOrder = 0;
};

// A card with a short text, which pops, holds long enough to be read, and drifts away as it fades.
class ToastMessage final : public IPoolable {
 public:
  explicit ToastMessage(Node& node);

  // Makes the card as tall as the message needs.
  void SetMessage(std::string_view message);
  Tween Animate(const ToastMotion& motion);

  static constexpr float HOLD_SECONDS = 0.75f;
  // How long a sentence that the player did not expect takes to find and read, at an unhurried pace: about 7 s for
  // twenty English words. By characters, as words are longer in some languages than in others.
  static float ReadingSeconds(std::string_view message);

 private:
  void Reset() override { GetNode().SetActive(false); }

  Handle<Text> _text;
  Handle<CanvasGroup> _canvasGroup;
};

}  // namespace loramel
