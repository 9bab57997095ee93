/*
 * Plays the part of an ad network with cards shown by the host screens. A load marks its format as
 * ready, a show uses that up, and signals report each outcome to the game. Full-screen ads go
 * through the ads link twice, once to load and once to show. Banners differ: they are visible only
 * while wanted, loaded and backed by host screens, and `SetBannerWanted` works this out anew at
 * each change.
 */
#include "host/desktop/placeholder_ads.h"

#include "engine/scene/scene.h"
#include "host/host_screens.h"

namespace loramel {
namespace {

constexpr float TABLET_CANVAS_WIDTH = 1550;

// Holds a pointer to a settings member rather than an id, so the table can be constant while the
// id comes from the settings in use.
struct Unit {
  const char* format;
  std::string Settings::*id;
};

// In the order of `AdFormat`.
constexpr Unit UNITS[] = {{"BANNER", &Settings::bannerAdUnitId},
                          {"INTER", &Settings::interstitialAdUnitId},
                          {"REWARDED", &Settings::rewardedAdUnitId}};

const Unit& UnitOf(AdFormat format) { return UNITS[static_cast<size_t>(format)]; }

}  // namespace

void PlaceholderAds::RequestConsent(const Owner& owner, std::function<void(ConsentStatus)> onAnswer) {
  _links.consent.Ask(owner, [this, onAnswer](bool worked) {
    // A failed link calls nobody back, so the caller must not count on an answer.
    if (worked) onAnswer(consentAnswer);
  });
}

void PlaceholderAds::Initialize(const Owner& owner, Action onStarted) {
  // A network that is failing still starts; it is its loads that fail.
  _links.ads.Ask(owner, [onStarted](bool) { onStarted(); });
}

void PlaceholderAds::Load(AdFormat format) {
  _links.ads.Ask(*this, [this, format](bool worked) {
    if (!worked) return Signals(format).loadFailed.Fire();
    _ready.insert(format);
    // Passing the unchanged wish looks at visibility again: a banner asked for before it was
    // loaded appears now. The format must already be in `_ready` for this.
    SetBannerWanted(_isBannerWanted);
    Signals(format).loaded.Fire();
  });
}

void PlaceholderAds::Show(AdFormat format) {
  if (format == AdFormat::BANNER) return SetBannerWanted(true);
  // Readiness is used up before the link answers, so a second show without a new load fails
  // instead of opening another ad.
  const bool wasReady = _ready.erase(format);
  _links.ads.Ask(*this, [this, format, wasReady](bool worked) {
    if (!worked || !wasReady || !HostScreens::TryGet()) return Signals(format).displayFailed.Fire();
    ShowFullScreen(format);
  });
}

void PlaceholderAds::ShowFullScreen(AdFormat format) {
  // The reward is announced before the closing, so listeners to `closed` can already take it into
  // account.
  const auto close = WhileAlive([this, format](bool earnedReward) {
    if (earnedReward) Guarded("ad reward", [&] { Signals(format).rewarded.Fire(); });
    Signals(format).closed.Fire();
  });
  if (format == AdFormat::REWARDED) {
    HostScreens::Get().ShowRewarded(close);
  } else {
    // An interstitial has no reward to earn, so `false` is bound in advance.
    HostScreens::Get().ShowInterstitial(std::bind_front(close, false));
  }
  Signals(format).displayed.Fire();
  CountImpression(format);
}

void PlaceholderAds::DestroyBanner() {
  // Unlike hiding, this drops the loaded banner, which must be loaded again before it can appear.
  _ready.erase(AdFormat::BANNER);
  HideBanner();
}

bool PlaceholderAds::IsTablet() const { return Scene::Get().CanvasSize().x > TABLET_CANVAS_WIDTH; }

void PlaceholderAds::SetBannerWanted(bool wanted) {
  _isBannerWanted = wanted;
  HostScreens* screens = HostScreens::TryGet();
  const bool visible = screens && wanted && IsReady(AdFormat::BANNER);
  // Stores the new state and compares it with the old one, so an impression counts only when the
  // banner goes from hidden to visible, not when it is asked for twice.
  if (std::exchange(_isBannerVisible, visible) == visible) return;
  if (screens) screens->SetBannerVisible(visible);
  if (visible) CountImpression(AdFormat::BANNER);
}

void PlaceholderAds::CountImpression(AdFormat format) {
  revenuePaid.Fire({.revenue = revenuePerImpression,
                    .networkName = "Placeholder",
                    .networkPlacement = "tips",
                    .adUnitIdentifier = _settings.*UnitOf(format).id,
                    .adFormat = UnitOf(format).format});
}

void PlaceholderAds::ShowDebugger() {
  std::string report = fmt::format("Consent given in this run: {}", _hasConsent ? "yes" : "no");
  for (const AdFormat format : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED}) {
    report += fmt::format("\n{}: {}", UnitOf(format).format, IsReady(format) ? "ready" : "not loaded");
  }
  if (HostScreens* screens = HostScreens::TryGet()) screens->ShowReport("Ads", report);
}

}  // namespace loramel
