#include "widgets/messages/toast_message_service.h"

#include "core/localization/devad_localization.h"
#include "core/services/event_bus.h"
#include "engine/scene/scene.h"
#include "payloads/platform.h"

namespace loramel {

ToastMessageService::ToastMessageService()
    : _toastMessagePool("Widgets/ToastMessage", {.parent = Scene::Get().Lasting().AddChild("toastPool")}) {
  Subscribe<RewardedVideoFailEvent>(
      *this, [this](const RewardedVideoFailEvent& event) { ToastMessage(nullptr, Localize(event.infoKey)); });
}

void ToastMessageService::ToastMessage(Handle<Node> parent, std::string_view message, float targetPosY,
                                       ToastMessageTargetDirection direction) {
  if (!parent) parent = _toastMessageParent;
  if (!parent) return;
  auto& toast = _toastMessagePool.GetObject();
  toast.GetNode().SetParent(*parent);
  toast.SetMessage(message);
  toast.Animate(targetPosY, direction).OnComplete([this, &toast] { _toastMessagePool.ReturnObject(toast); });
}

void ToastMessageService::Notice(std::string_view message) {
  if (!_noticeParent) return;
  auto& toast = _toastMessagePool.GetObject();
  toast.GetNode().SetParent(*_noticeParent);
  toast.SetMessage(message);
  toast.Animate(0, ToastMessageTargetDirection::UP, ToastMessage::ReadingSeconds(message)).OnComplete([this, &toast] {
    _toastMessagePool.ReturnObject(toast);
  });
}

void ShowToast(std::string_view message) { Service<ToastMessageService>().ToastMessage(nullptr, message); }

void ShowNotice(std::string_view message) { Service<ToastMessageService>().Notice(message); }

}  // namespace loramel
