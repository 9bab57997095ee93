#pragma once

#include <array>
#include <functional>

#include "engine/base/signal.h"
#include "host/ad_info.h"

namespace loramel {

enum class AdFormat { BANNER, INTERSTITIAL, REWARDED };

enum class ConsentStatus { UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED };

// What happens to the ads of one format. A shown ad ends in `closed` or in `displayFailed`; a reward comes before that.
struct AdSignals {
  Signal<> loaded, loadFailed, displayed, displayFailed, rewarded, closed;
};

// The ad network. It holds at most one loaded ad of each format; a banner, once loaded, renews itself.
class AdService {
 public:
  virtual ~AdService() = default;

  // Asks the player where the law demands it. A request that fails is never answered.
  virtual void RequestConsent(const Owner& owner, std::function<void(ConsentStatus)> onAnswer) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void Initialize(const Owner& owner, Action onStarted) = 0;

  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  // Tablets get a wider, flatter banner.
  virtual bool IsTablet() const = 0;
  virtual void ShowDebugger() = 0;

  AdSignals& Signals(AdFormat format) { return _signals[static_cast<size_t>(format)]; }
  Signal<const AdInfo&> revenuePaid;

 private:
  std::array<AdSignals, 3> _signals;
};

}  // namespace loramel
