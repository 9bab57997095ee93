#pragma once

#include <set>

#include "host/ad_service.h"
#include "host/service_link.h"
#include "host/settings.h"

namespace loramel {

// Cards with playing tips in the places where ads would be. Nothing is fetched and nobody is tracked, so consent is
// never required.
class PlaceholderAds final : public AdService, Owner {
 public:
  PlaceholderAds(const Settings& settings, ServiceLinks& links) : _settings(settings), _links(links) {}

  void RequestConsent(const Owner& owner, std::function<void(ConsentStatus)> onAnswer) override;
  void SetHasUserConsent(bool hasConsent) override { _hasConsent = hasConsent; }
  void Initialize(const Owner& owner, Action onStarted) override;

  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override { return _ready.contains(format); }
  void Show(AdFormat format) override;
  void HideBanner() override { SetBannerWanted(false); }
  void DestroyBanner() override;
  bool IsTablet() const override;
  void ShowDebugger() override;

  // Tests change these to see what a real network would make the game do.
  ConsentStatus consentAnswer = ConsentStatus::NOT_REQUIRED;
  double revenuePerImpression = 0;

 private:
  void ShowFullScreen(AdFormat format);
  void SetBannerWanted(bool wanted);
  void CountImpression(AdFormat format);

  const Settings& _settings;
  ServiceLinks& _links;
  std::set<AdFormat> _ready;
  bool _hasConsent = false;
  bool _isBannerWanted = false;
  bool _isBannerVisible = false;
};

}  // namespace loramel
