/*
 * Shows and hides the ad service's banner together with an area node of matching height, and tells
 * the screens where that area lies. The constructor starts the first load and subscribes to
 * resizing. Whether the last showing was announced is remembered, so that a later resize reports
 * the new bounds to the same listeners.
 */
#include "platform/ads/banner_manager.h"

#include "core/remote/remote_config_manager.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "host/ad_service.h"
#include "host/host.h"
#include "payloads/platform.h"

namespace loramel {
namespace {

// A banner has one of these two shapes, and is as wide as the canvas.
constexpr Vec2 PHONE_BANNER{320, 50};
constexpr Vec2 TABLET_BANNER{728, 90};
constexpr float GAP_ABOVE_BANNER = 15;

}  // namespace

BannerManager::BannerManager()
    : _ads(*Host::Get().ads), _area(Instantiate("Platform/BannerArea", Scene::Get().Lasting())) {
  _ads.Signals(AdFormat::BANNER).loaded.Subscribe(*this, [this] { OnLoaded(); });
  Scene::Get().onResized.Subscribe(*this, [this] { FitArea(); });
  _ads.Load(AdFormat::BANNER);
}

void BannerManager::ShowBanner(bool announce) {
  _ads.Show(AdFormat::BANNER);
  _area->SetActive(true);
  // Set before `FitArea`, which fires the event that announces the banner.
  _isAnnounced = announce;
  FitArea();
}

void BannerManager::HideBanner(bool announce) {
  _area->SetActive(false);
  _ads.HideBanner();
  _isAnnounced = false;
  if (announce) Fire<BannerHideEvent>();
}

void BannerManager::DestroyBanner() { _ads.DestroyBanner(); }

// The banner is scaled to the canvas width. On a phone with a canvas 1080 wide and a bottom inset
// of 34, that is 1080 / 320 * 50 = 168.75, plus 34 and 15, so 217.75.
float BannerManager::GetBannerAreaHeight() const {
  const Vec2 shape = _ads.IsTablet() ? TABLET_BANNER : PHONE_BANNER;
  const Scene& scene = Scene::Get();
  return scene.CanvasSize().x / shape.x * shape.y + scene.SafeAreaInsets().bottom + GAP_ABOVE_BANNER;
}

void BannerManager::FitArea() {
  _area->SetHeight(GetBannerAreaHeight());
  if (_isAnnounced) Fire(BannerShownEvent{_area->WorldBounds()});
}

void BannerManager::OnLoaded() {
  // Only the alpha changes: an invisible area keeps its height and its bounds.
  _area->Get<CanvasGroup>()->SetAlpha(Remote(RC::banner_area_status_parameter)->IntValue() == 0 ? 0 : 1);
}

}  // namespace loramel
