/*
 * Instantiates every card and dialog from a "Platform/" template under the scene's lasting node
 * and passes on the callback that is to hear how it ended. Only the banner is kept, in a handle,
 * and switched on and off; the rest are opened anew at each call and not remembered here.
 */
#include "platform/cards/placeholder_screens.h"

#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/text/text.h"
#include "platform/cards/account_dialog.h"
#include "platform/cards/ad_cards.h"
#include "platform/cards/purchase_dialog.h"

namespace loramel {
namespace {

// Open<RewardedCard>("RewardedCard", ...) loads "Platform/RewardedCard"; the arguments after the
// name go to the component.
template <class T, class... Args>
Node& Open(std::string_view name, Args&&... args) {
  return Instantiate<T>(fmt::format("Platform/{}", name), Scene::Get().Lasting(), std::forward<Args>(args)...)
      .GetNode();
}

}  // namespace

void PlaceholderScreens::SetBannerVisible(bool visible) {
  // Hiding a banner that was never shown creates nothing.
  if (!_banner && visible) _banner = Open<BannerCard>("BannerCard");
  if (_banner) _banner->SetActive(visible);
}

void PlaceholderScreens::ShowInterstitial(Action onClosed) {
  Open<InterstitialCard>("InterstitialCard", std::move(onClosed));
}

void PlaceholderScreens::ShowRewarded(std::function<void(bool)> onClosed) {
  Open<RewardedCard>("RewardedCard", std::move(onClosed));
}

void PlaceholderScreens::ConfirmPurchase(PurchaseOffer offer, std::function<void(bool)> onClosed) {
  Open<PurchaseDialog>("PurchaseDialog", offer, std::move(onClosed));
}

void PlaceholderScreens::PickAccount(const std::vector<std::string>& names, TextCallback onClosed) {
  Open<AccountDialog>("AccountDialog", names, std::move(onClosed));
}

void PlaceholderScreens::ShowReport(const std::string& title, const std::string& text) {
  // A plain Overlay does for the report, so its two texts are filled in from here.
  const View view(Open<Overlay>("ReportDialog", nullptr));
  view.NodeAt("title").Get<Text>()->SetText(title);
  view.NodeAt("report").Get<Text>()->SetText(text);
}

}  // namespace loramel
