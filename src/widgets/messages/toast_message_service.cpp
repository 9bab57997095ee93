/*
 * Lends pooled cards to whichever node is to show a message. Both public calls end in Show, which
 * moves a card under the parent, fills it, animates it and gives it back on completion. The pool's
 * own parent is a lasting node of the scene.
 */
#include "widgets/messages/toast_message_service.h"

#include "core/localization/devad_localization.h"
#include "core/services/event_bus.h"
#include "engine/scene/scene.h"
#include "payloads/platform.h"

namespace loramel {

ToastMessageService::ToastMessageService()
    : _toastMessagePool("Widgets/ToastMessage", {.parent = Scene::Get().Lasting().AddChild("toastPool")}) {
  // The event carries a localization key, which is translated here because ToastMessage expects
  // finished text.
  Subscribe<RewardedVideoFailEvent>(
      *this, [this](const RewardedVideoFailEvent& event) { ToastMessage(nullptr, Localize(event.infoKey)); });
}

void ToastMessageService::ToastMessage(Handle<Node> parent, std::string_view message, float targetPosY,
                                       ToastMessageTargetDirection direction) {
  // A given parent wins over the base parent. If neither is set, the message is dropped without a
  // sign.
  if (!parent) parent = _toastMessageParent;
  if (parent) Show(*parent, message, {targetPosY, direction, loramel::ToastMessage::HOLD_SECONDS, 0});
}

void ToastMessageService::Notice(std::string_view message) {
  // Above the cards of the outside services, which may be up when saving stops.
  constexpr int ABOVE_CARDS = 1000;
  const float seconds = loramel::ToastMessage::ReadingSeconds(message);
  if (_toastMessageParent)
    Show(*_toastMessageParent, message, {0, ToastMessageTargetDirection::UP, seconds, ABOVE_CARDS});
}

void ToastMessageService::Show(Node& parent, std::string_view message, const ToastMotion& motion) {
  // Nothing queues here: a second message takes a card of its own while the first is still
  // playing.
  auto& toast = _toastMessagePool.GetObject();
  toast.GetNode().SetParent(parent);
  toast.SetMessage(message);
  // The callback holds a reference to this card, which goes back to the pool when the sequence
  // completes.
  toast.Animate(motion).OnComplete([this, &toast] { _toastMessagePool.ReturnObject(toast); });
}

void ShowToast(std::string_view message) { Service<ToastMessageService>().ToastMessage(nullptr, message); }

void ShowNotice(std::string_view message) { Service<ToastMessageService>().Notice(message); }

}  // namespace loramel
