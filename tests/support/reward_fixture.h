/*
 * Gives paying screens a main scene with a coin counter, and gives tests short ways to look at
 * nodes and tap them by path. The member initializers register the popup, fly-in and toast
 * services before the constructor body runs, so LoadMainScene can already use them there. A test
 * may call LoadMainScene again to imitate a reload.
 */
#pragma once

#include "core/popups/popup_manager.h"
#include "economy/inventory/consumable_discount_service.h"
#include "economy/inventory/inventory_service.h"
#include "economy/schedule/level_event_service.h"
#include "engine/text/text.h"
#include "platform/ads/mediation_manager.h"
#include "support/platform_fixture.h"
#include "widgets/coins/coin_claim_animation_service.h"
#include "widgets/coins/coin_counter.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {

// What screens that pay need: the main scene with a coin counter, the inventory, videos and the store. The player has
// 200 coins, and is far enough to be offered everything.
class RewardFixture : public PlatformFixture {
 protected:
  RewardFixture() {
    Prefs::SetInt(PLAYER_LEVEL, 100);
    Prefs::SetInt(COIN, 200);
    RegisterService<ConsumableDiscountService>();
    RegisterService<InventoryService>();
    RegisterService<LevelEventService>();
    RegisterService<MediationManager>();
    LoadMainScene();
    Wait(0.2f);
  }

  // The popup list is emptied before the stage that holds the popups' nodes is cleared. Both
  // handles are then pointed at the new counter, so a test must read `shopButton` and `coinIcon`
  // afresh after a reload.
  void LoadMainScene() {
    popups.ClearPopupList();
    engine.scene.ClearStage();
    const GlobalComponentHolder holder(Instantiate("Scenes/MainScene", Stage()));
    popups.InitializeProperties(holder);
    toasts.SetToastMessageBaseParent(*holder.tutorialHolderWithSafeArea);

    Node& counter = Build("{name: shopButton, use: Shared/CoinCounter, pos: [-400, 1080], button: {}}");
    counter.Add<CoinCounter>();
    shopButton = counter.Get<DevadButton>();
    coinIcon = counter.Find("icon");
  }

  Node& At(std::string_view path) const { return View(Stage()).NodeAt(path); }
  // Find comes first, so a path without a node gives false and never reaches At.
  bool IsShown(std::string_view path) const { return Stage().Find(path) && At(path).IsActiveInHierarchy(); }
  std::string TextAt(std::string_view path) const { return At(path).Get<Text>()->GetPlainText(); }
  std::string Counter() const { return shopButton->text->GetText(); }

  using PlatformFixture::Tap;
  void Tap(std::string_view path) { Tap(At(path).WorldCenter()); }
  // TapOnCard waits half a second on either side of its tap, so this takes about 6.5 seconds of
  // game time.
  void FinishVideo() {
    Wait(5.5f);
    TapOnCard("collectButton");
  }
  static void Grant(Rewards rewards) { Fire(CurrencyIncreaseEvent{{std::move(rewards)}}); }

  PopupManager& popups = RegisterService<PopupManager>();
  CoinClaimAnimationService& flyIns = RegisterService<CoinClaimAnimationService>();
  ToastMessageService& toasts = RegisterService<ToastMessageService>();
  Handle<DevadButton> shopButton;
  Handle<Node> coinIcon;
};

}  // namespace loramel
