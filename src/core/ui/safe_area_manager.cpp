/*
 * Anchors the node to the canvas area left free by the device's insets and the ad banner.
 * Construction, a banner event and a canvas resize all end in Apply, which works out both anchors
 * anew from the scene and the last banner height. The two inset getters read the result back from
 * those anchors.
 */
#include "core/ui/safe_area_manager.h"

#include "core/services/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/templates/properties.h"
#include "payloads/platform.h"

namespace loramel {
namespace {

// A screen that may reach into the bottom inset keeps half of it, less this much.
constexpr float BOTTOM_ALLOWANCE = 25;

}  // namespace

SafeAreaManager::SafeAreaManager(Node& node, const Properties& properties)
    : Component(node),
      _isBannerAreaActive(properties.Get("aboveBanner", false)),
      _isBottomSafeAreaActive(properties.Get("bottom", true)) {
  if (const Properties* name = properties.Find("bannerArea")) {
    _bannerArea = node.Parent()->Find(name->As<std::string>());
    if (!_bannerArea) name->Reject("expected the name of a child, or of an earlier sibling");
  }
  if (properties.Get("bannerEvents", true)) {
    // Without `aboveBanner` a shown banner counts as height 0, so the node stays at the plain
    // inset.
    Subscribe<BannerShownEvent>(*this, [this](const BannerShownEvent& event) {
      SetBannerHeight(_isBannerAreaActive ? event.bannerAreaRect.Height() : 0);
    });
    Subscribe<BannerHideEvent>(*this, [this] { SetBannerHeight(0); });
  }
  Scene::Get().onResized.Subscribe(*this, [this] { Apply(); });
  node.Stretch();
  // Hides the banner area and sets the first anchors, before any event has come.
  SetBannerHeight(0);
}

float SafeAreaManager::GetTopInset() const { return GetNode().Parent()->Height() * (1 - GetNode().AnchorMax().y); }
float SafeAreaManager::GetBottomInset() const { return GetNode().Parent()->Height() * GetNode().AnchorMin().y; }

void SafeAreaManager::SetBannerHeight(float height) {
  _bannerHeight = height;
  if (_bannerArea) _bannerArea->SetActive(height > 0);
  Apply();
}

void SafeAreaManager::Apply() {
  const Vec2 canvas = Scene::Get().CanvasSize();
  const Rect safeArea = Scene::Get().SafeAreaInsets().Shrink({Vec2(0), canvas});
  GetNode().SetAnchors(Vec2(safeArea.min.x, BottomEdge()) / canvas, safeArea.max / canvas);
}

// A banner replaces the inset and is not added to it. With `bottom` off, an inset of 100 gives 100
// / 2 - 25 = 25. An inset of 0 is returned as it is, or it would become -25.
float SafeAreaManager::BottomEdge() const {
  if (_bannerHeight > 0) return _bannerHeight;
  const float inset = Scene::Get().SafeAreaInsets().bottom;
  return _isBottomSafeAreaActive || inset <= 0 ? inset : inset / 2 - BOTTOM_ALLOWANCE;
}

}  // namespace loramel
