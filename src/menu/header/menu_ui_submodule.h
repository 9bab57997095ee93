#pragma once

#include "core/modules/submodule.h"
#include "menu/header/menu_ui_holder.h"
#include "payloads/game_modes.h"

namespace loramel {

class ExtraWordControllerSubmodule;
class ExtraWordsButtonScript;
class MenuStateHandler;
struct OnCollectionFlowerInfoPanelOpenEvent;
struct OnExploreInfoPanelOpenEvent;
struct OnGiftPanelOpenEvent;
struct TopRowCoveredEvent;

struct MenuUISubmoduleProperties {
  const MenuUIHolder& ui;
  MenuStateHandler& stateHandler;
  std::function<const ExtraWordControllerSubmodule&()> GetExtraWords;
  Action OnShopButtonClicked;
  // Nothing stands in the way of the level any more.
  Action PlayButtonAction;
};

// The home page's header and side buttons: which are shown, and what they open. All but the play button take clicks
// only while it is active.
class MenuUISubmodule final : public Submodule {
 public:
  explicit MenuUISubmodule(MenuUISubmoduleProperties properties);

  void OnMenuStart(bool levelEnd, GameMode gameMode);
  void SetPlayButtonActive(bool active) { _ui.playButton->SetInteractable(active); }

  bool HasButtonGains() const;
  void OnMenuButtonsItemGainAnimations();
  void PlayExtraWordProgressFullAnimation();
  // Shown while the profile holds something that the player has not seen.
  void RefreshProfileBadge();

 private:
  void AddButtonListeners();
  void Listen(Node& button, Action action);
  void RefreshExtraWordsButton();
  void RefreshNoAdsButton();
  void RefreshProfilePicture();
  void MakeWayForCard(const TopRowCoveredEvent& event);

  void Play();
  void OpenProfile();
  void OpenExtraWordPopup();
  void OpenExploreInfoPanel(const OnExploreInfoPanelOpenEvent& event);
  void OpenFlowerInfoPanel(const OnCollectionFlowerInfoPanelOpenEvent& event);
  void OpenGiftPanel(const OnGiftPanelOpenEvent& event);

  MenuUISubmoduleProperties _properties;
  const MenuUIHolder& _ui;
  ExtraWordsButtonScript& _extraWordsButtonScript;
  // Until its gains have been shown.
  bool _startedFromNormalLevelEnd = false;
};

}  // namespace loramel
