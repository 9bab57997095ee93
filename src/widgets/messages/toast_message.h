#pragma once

#include "core/pools/poolable.h"
#include "engine/templates/view.h"

namespace loramel {

class CanvasGroup;
class Text;

enum class ToastMessageTargetDirection { DOWN, UP };

// A card with a short text, which pops, holds long enough to be read, and drifts away as it fades.
class ToastMessage final : public IPoolable {
 public:
  explicit ToastMessage(Node& node);

  // Makes the card as tall as the message needs.
  void SetMessage(std::string_view message);
  // Holds for `holdSeconds` between its pop and its drift.
  Tween Animate(float startPositionY, ToastMessageTargetDirection direction, float holdSeconds = HOLD_SECONDS);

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
