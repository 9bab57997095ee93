/*
 * A request turns the spinner and starts the subclass's load; once the pictures are decoded, or
 * the item is released, the waiting ends and the spinner goes. The spin, the retry delay and the
 * wait for decoding all belong to `_waiting`, so one CancelAll stops them together.
 */
#include "menu/gallery/gallery_item.h"

#include "core/localization/devad_localization.h"
#include "core/services/service_locator.h"
#include "engine/render/texture.h"
#include "engine/templates/view.h"
#include "engine/tween/routine.h"
#include "platform/connectivity_service.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {
namespace {

constexpr float RETRY_SECONDS = 5;
constexpr float SPINNER_TURN_SECONDS = 2;

}  // namespace

GalleryItem::GalleryItem(Node& node) : Component(node), _spinner(View(node).Bind("spinner")) { StopWaiting(); }

void GalleryItem::RequestBundle() {
  if (!WantsBundle()) return;
  _isRequested = true;
  _spinner->SetActive(true);
  _spinner->RotateBy(-360, SPINNER_TURN_SECONDS).With(Ease::LINEAR).Loops(FOREVER).OwnedBy(_waiting);
  LoadPictures();
}

void GalleryItem::ReleaseBundle() {
  // Does nothing for an item without a request, so the gate can call it on every pass.
  if (!std::exchange(_isRequested, false)) return;
  _hold.Release();
  StopWaiting();
  ClearPictures();
}

void GalleryItem::Refuse(std::string_view messageKey) const {
  // A locked item gives the caller's message even when offline.
  const bool isCutOff = IsUnlocked() && !Service<ConnectivityService>().IsInternetReachable();
  ShowToast(isCutOff ? Localize("noConnectionText") : Localize(messageKey));
}

void GalleryItem::ShowWhenDecoded(std::vector<SpritePtr> pictures, Action show) {
  // Missing pictures go first, since the calls below use each texture unchecked. If none are left,
  // `show` runs at once.
  std::erase_if(pictures, [](const SpritePtr& picture) { return !picture || !picture->texture; });
  for (const SpritePtr& picture : pictures) picture->texture->Prefetch();
  const auto isDecoded = [pictures] {
    return std::ranges::none_of(pictures, [](const SpritePtr& picture) { return picture->texture->IsDecoding(); });
  };
  if (isDecoded()) return show();
  WaitUntil(_waiting, isDecoded, std::move(show));
}

void GalleryItem::RetryLater() {
  Delay(*this, RETRY_SECONDS, [this] { LoadPictures(); }).OwnedBy(_waiting);
}

void GalleryItem::StopWaiting() {
  _waiting.CancelAll();
  _spinner->SetActive(false);
}

}  // namespace loramel
