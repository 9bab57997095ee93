/*
 * Carries out what the buttons around a board ask for, by opening a popup or by passing the press
 * to the submodule in charge. Before a popup opens the state becomes POPUP, and by default its
 * closing brings back IDLE. The shop and the settings also take the banner away while they are
 * open. The way home goes to ANIMATION instead, asks for the menu and tells the board.
 */
#include "level/header/base_ui_submodule_callbacks.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/hints/hint_controller_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/screen/play_ui_holder.h"
#include "level/statistics/level_statistic_submodule.h"
#include "payloads/level.h"
#include "payloads/navigation.h"
#include "platform/ads/mediation_manager.h"
#include "popups/extra_words/extra_word_popup.h"
#include "popups/settings/settings_panel.h"
#include "popups/shop/shop_free_coin_popup.h"
#include "popups/shop/shop_free_coin_popup_remote_config_parameters.h"
#include "popups/shop/shop_panel.h"

namespace loramel {

// Asked of the submodule on each call rather than kept, so a redraw right after the jar was
// emptied shows the new state.
bool BaseUISubmoduleCallbacks::IsExtraWordsFull() const {
  return Get<ExtraWordControllerSubmodule>().IsExtraWordsFull();
}

float BaseUISubmoduleCallbacks::GetExtraWordsProgress() const {
  return Get<ExtraWordControllerSubmodule>().GetExtraWordProgress();
}

void BaseUISubmoduleCallbacks::OpenShop(const PlayUIHolder& uiHolder) {
  OnPanelOpening();
  ShopPanelProperties properties;
  properties.claimCanvasRectTransform = Service<PopupManager>().Holder().claimHolderCanvasRectTransform;
  // The holder is captured by reference and used once the shop has closed, so it has to outlive
  // the popup. BaseUISubmodule passes a member of its own.
  OpenPopup<ShopPanel>(properties, WhileAlive([this, &uiHolder] {
                         // This has to come before the offer: it sets IDLE, and the offer then
                         // sets POPUP. In the other order the board would be live beneath an open
                         // popup.
                         OnPanelClosed();
                         OfferFreeCoins(uiHolder);
                       }));
}

void BaseUISubmoduleCallbacks::OfferFreeCoins(const PlayUIHolder& uiHolder) {
  // Without an offer the state simply stays at the IDLE that OnPanelClosed has set.
  if (!ShopFreeCoinPopupRemoteConfigParameters::IsShopFreeCoinPopupAvailable()) return;
  ChangeGameState(GameState::POPUP);
  OpenPopup<ShopFreeCoinPopup>(uiHolder.PayingToCounter<ShopFreeCoinPopupProperties>(),
                               WhileAlive([this] { ChangeGameState(GameState::IDLE); }));
}

void BaseUISubmoduleCallbacks::OpenExtraWordPopup(const PlayUIHolder& uiHolder, Action onJarEmptied) {
  auto properties = uiHolder.PayingToCounter<ExtraWordPopupProperties>();
  // The capture holds its own copy of what GetJar returns, so the popup can ask for the progress
  // without another lookup of the submodule.
  properties.GetRewardInfoFunc = [jar = Get<ExtraWordControllerSubmodule>().GetJar()] {
    return jar.GetProgressAndRewardInfo();
  };
  properties.ResetButtonAction = std::move(onJarEmptied);
  ChangeGameState(GameState::POPUP);
  // The closing goes through a virtual method, so a derived class can move on to something other
  // than IDLE.
  OpenPopup<ExtraWordPopup>(std::move(properties), WhileAlive([this] { OnExtraWordPopupClosed(); }));
}

void BaseUISubmoduleCallbacks::OpenSettings() {
  OnPanelOpening();
  OpenPopup<SettingsPanel>({.OnHomeButtonClicked = WhileAlive([this] { OnHomeButtonClicked(); })},
                           WhileAlive([this] { OnPanelClosed(); }));
}

void BaseUISubmoduleCallbacks::OnHomeButtonClicked() {
  // Comes first because in a level any state but IDLE turns off swipes and header buttons, which
  // must not work while the menu is on its way.
  ChangeGameState(GameState::ANIMATION);
  Service<MediationManager>().HideBanner(true);
  Fire<LoadMenuEvent>();
  Get<BoardSubmodule>().OnHomeButtonClicked();
}

void BaseUISubmoduleCallbacks::OnPanelOpening() {
  ChangeGameState(GameState::POPUP);
  Service<MediationManager>().HideBanner(false);
}

void BaseUISubmoduleCallbacks::OnPanelClosed() {
  Service<MediationManager>().ShowBanner(true);
  ChangeGameState(GameState::IDLE);
}

void BaseUISubmoduleCallbacks::OnShuffleButtonClicked() {
  // The event and the stored count come before the shuffle itself, so they count presses, not
  // finished shuffles.
  Fire<ShuffleUsedEvent>();
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::SHUFFLE_USE_COUNT);
  Get<BoardSubmodule>().ShuffleButtonClicked();
  Get<LevelStatisticSubmodule>().ShuffleButtonClicked();
}

void BaseUISubmoduleCallbacks::OnHintButtonClicked() { Get<HintControllerSubmodule>().OnHintButtonClicked(); }

void BaseUISubmoduleCallbacks::OnSecondHintButtonClicked() { Get<SecondHintSubmodule>().OnSecondHintButtonClicked(); }

void BaseUISubmoduleCallbacks::OnRewardedButtonClicked() {
  Get<InGameRewardedSubmodule>().OnRewardedButtonClicked();
  Get<LevelStatisticSubmodule>().OnRewardedButtonClicked();
}

}  // namespace loramel
