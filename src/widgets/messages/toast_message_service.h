#pragma once

#include "core/pools/game_object_pool.h"
#include "widgets/messages/toast_message.h"

namespace loramel {

// Shows toasts for any screen, and by itself whenever a rewarded video cannot be shown.
class ToastMessageService : public Owner {
 public:
  ToastMessageService();

  void SetToastMessageBaseParent(Node& parent) { _toastMessageParent = parent; }

  // The message is already translated. Without a parent the toast goes under the base parent.
  void ToastMessage(Handle<Node> parent, std::string_view message, float targetPosY = 0,
                    ToastMessageTargetDirection direction = ToastMessageTargetDirection::UP);
  // A toast in the middle of the screen over everything, lessons and the outside services' cards included, that stays
  // as long as its sentence takes to read.
  void Notice(std::string_view message);

 private:
  void Show(Node& parent, std::string_view message, const ToastMotion& motion);

  GameObjectPool<loramel::ToastMessage> _toastMessagePool;
  Handle<Node> _toastMessageParent;
};

// The usual toast: in the middle of the screen, drifting up.
void ShowToast(std::string_view message);
// News that the player did not ask for, such as what has become of the saved game.
void ShowNotice(std::string_view message);

}  // namespace loramel
