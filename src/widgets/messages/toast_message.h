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
  Tween Animate(float startPositionY, ToastMessageTargetDirection direction);

 private:
  void Reset() override { GetNode().SetActive(false); }

  Handle<Text> _text;
  Handle<CanvasGroup> _canvasGroup;
};

}  // namespace loramel
