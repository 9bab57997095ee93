#pragma once

#include "core/pools/game_object_pool.h"
#include "widgets/messages/toast_message.h"

namespace loramel {

// Shows toasts for any screen, and by itself whenever a rewarded video cannot be shown.
class ToastMessageService : public Owner {
 public:
  ToastMessageService();

  void SetToastMessageBaseParent(Node& parent) { _toastMessageParent = parent; }
  void SetNoticeParent(Node& parent) { _noticeParent = parent; }

  // The message is already translated. Without a parent the toast goes under the base parent.
  void ToastMessage(Handle<Node> parent, std::string_view message, float targetPosY = 0,
                    ToastMessageTargetDirection direction = ToastMessageTargetDirection::UP);
  // A toast over everything, lessons included, that stays as long as its sentence takes to read.
  void Notice(std::string_view message);

 private:
  GameObjectPool<loramel::ToastMessage> _toastMessagePool;
  Handle<Node> _toastMessageParent;
  Handle<Node> _noticeParent;
};

// The usual toast: in the middle of the screen, drifting up.
void ShowToast(std::string_view message);
// News that the player did not ask for, such as what has become of the saved game.
void ShowNotice(std::string_view message);

}  // namespace loramel
