/*
 * Wires the home page's buttons to what they open and keeps their looks in step with saved prefs
 * and services. The constructor subscribes to events, adds the listeners and draws the first
 * state; OnMenuStart then brings the page up to date, and OnMenuButtonsItemGainAnimations plays
 * the gains. A popup that changes the menu's state is given the closing action that BeginPopup
 * returns. `_startedFromNormalLevelEnd` carries one fact from OnMenuStart to the gain animations,
 * so these must come after it.
 */
#include "menu/header/menu_ui_submodule.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "economy/sections/section_service.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/header/extra_words_button_script.h"
#include "menu/collection/collection_flower_info_panel.h"
#include "menu/explore/explore_info_panel.h"
#include "menu/header/extra_word_progress_full_animation.h"
#include "menu/menu_state_handler.h"
#include "payloads/economy.h"
#include "payloads/menu.h"
#include "platform/account/sign_in_manager.h"
#include "popups/extra_words/extra_word_popup.h"
#include "popups/profile/profile_edit_name_popup.h"
#include "popups/profile/profile_edit_popup.h"
#include "popups/profile/profile_panel.h"
#include "popups/rewards/box_claim_panel.h"
#include "popups/settings/settings_panel.h"
#include "popups/shop/no_ad_ui_manager.h"
#include "popups/shop/no_ads_popup.h"

namespace loramel {
namespace {

constexpr float GAIN_STAGGER_SECONDS = 0.1f;
constexpr float MAKE_WAY_SECONDS = 0.2f;

// Both editors open over the profile panel, so the menu's state stays as it is.
void OpenProfileEditor() {
  // A separate flag from PROFILE_BADGE, which OpenProfile clears.
  PlayerPrefsManager::SetBool(PlayerPrefKeys::PROFILE_EDIT_BADGE, false);
  OpenPopup<ProfileEditPopup>({.OnEditNameButtonClicked = [] { OpenPopup<ProfileEditNamePopup>(); }});
}

}  // namespace

MenuUISubmodule::MenuUISubmodule(MenuUISubmoduleProperties properties)
    : _properties(std::move(properties)),
      _ui(_properties.ui),
      _extraWordsButtonScript(_ui.extraWordsButton->GetNode().Add<ExtraWordsButtonScript>()) {
  // Cleared here so that OnMenuStart holds back only a reward stored after this point, not one
  // left from before.
  PlayerPrefsManager::SetInt(PlayerPrefKeys::PENDING_LEVEL_END_REWARD_AMOUNT, 0);
  Subscribe<OnExploreInfoPanelOpenEvent>(*this, &MenuUISubmodule::OpenExploreInfoPanel);
  Subscribe<OnCollectionFlowerInfoPanelOpenEvent>(*this, &MenuUISubmodule::OpenFlowerInfoPanel);
  Subscribe<OnGiftPanelOpenEvent>(*this, &MenuUISubmodule::OpenGiftPanel);
  Subscribe<OnProfileEditEvent>(*this, &MenuUISubmodule::RefreshProfilePicture);
  Subscribe<NoAdsGrantedEvent>(*this, &MenuUISubmodule::RefreshNoAdsButton);
  Subscribe<TopRowCoveredEvent>(*this, &MenuUISubmodule::MakeWayForCard);
  AddButtonListeners();

  RefreshNoAdsButton();
  for (const auto& button : _ui.eventButtons) button->Initialize();
  RefreshProfileBadge();
  RefreshProfilePicture();
}

void MenuUISubmodule::OnMenuStart(bool levelEnd, GameMode gameMode) {
  // Set anew on every start, so a flag that no animation used up does not survive into the next
  // one.
  _startedFromNormalLevelEnd = levelEnd && gameMode == GameMode::NORMAL;
  // After a level the pending reward goes to the counter as the part to leave out; on any other
  // start nothing is left out.
  _ui.coinCounter->ShowBalanceWithout(
      levelEnd ? PlayerPrefsManager::GetInt(PlayerPrefKeys::PENDING_LEVEL_END_REWARD_AMOUNT) : 0);
  RefreshExtraWordsButton();
  if (!levelEnd) return;
  for (const auto& button : _ui.eventButtons) button->OnLevelEnd();
  RefreshNoAdsButton();
}

bool MenuUISubmodule::HasButtonGains() const {
  return std::ranges::any_of(_ui.eventButtons, [](const auto& button) { return button->HasGain(); });
}

void MenuUISubmodule::OnMenuButtonsItemGainAnimations() {
  float delay = 0;
  for (const auto& button : _ui.eventButtons) {
    // Skipped buttons take no time: with gains on the first and third only, these start at 0 and
    // 0.1 s.
    if (!button->HasGain()) continue;
    Delay(UntilReset(), delay, [button] { button->ItemGainAnimation(); });
    delay += GAIN_STAGGER_SECONDS;
  }
  // The flag is used up here, so a second call does not repeat the notice below, which goes to
  // every event button, with a gain or without.
  if (!std::exchange(_startedFromNormalLevelEnd, false)) return;
  for (const auto& button : _ui.eventButtons) button->OnLevelEndGainsShown();
}

void MenuUISubmodule::PlayExtraWordProgressFullAnimation() {
  ExtraWordProgressFullAnimation(_ui.extraWordsButton->GetNode());
}

void MenuUISubmodule::RefreshProfileBadge() {
  _ui.profileExclamationBadge->SetActive(PlayerPrefsManager::GetBool(PlayerPrefKeys::PROFILE_BADGE));
}

void MenuUISubmodule::AddButtonListeners() {
  // Listens directly, without the `isActive` check: SetPlayButtonActive is what turns this one
  // off.
  _ui.playButton->AddListener(*this, &MenuUISubmodule::Play);
  Listen(_ui.shopButton->GetNode(), _properties.OnShopButtonClicked);
  // BeginPopup is called on the click, not while the listeners are added, so the state changes
  // only when the popup opens.
  Listen(_ui.settingsButton->GetNode(),
         [this] { OpenPopup<SettingsPanel>({.fromMenu = true}, _properties.stateHandler.BeginPopup()); });
  Listen(_ui.profileButton->GetNode(), [this] { OpenProfile(); });
  Listen(_ui.extraWordsButton->GetNode(), [this] { OpenExtraWordPopup(); });
  Listen(_ui.noAdsButton->GetNode(), [this] { OpenPopup<NoAdsPopup>({}, _properties.stateHandler.BeginPopup()); });

  // Each listener keeps its own copy of `host`. Play is wrapped so that a copy kept for longer
  // than this submodule lives does not call into it.
  const MenuEventButtonHost host{.BeginPopup = [this] { return _properties.stateHandler.BeginPopup(); },
                                 .Play = WhileAlive([this] { Play(); })};
  for (const auto& button : _ui.eventButtons) Listen(button->GetNode(), [button, host] { button->OnClicked(host); });
}

void MenuUISubmodule::Listen(Node& button, Action action) {
  button.Get<DevadButton>()->AddListener(*this, [this, action = std::move(action)] {
    // Read at the click, so a listener added once follows every later change.
    if (isActive) action();
  });
}

void MenuUISubmodule::RefreshExtraWordsButton() {
  const ExtraWordControllerSubmodule& extraWords = _properties.GetExtraWords();
  // Either is enough: with the tutorial flag unset, a single counted word shows the button.
  _ui.extraWordsButton->GetNode().SetActive(PlayerPrefsManager::GetBool(PlayerPrefKeys::EXTRA_WORD_TUTORIAL) ||
                                            PlayerPrefsManager::GetInt(PlayerPrefKeys::EXTRA_WORD_TOTAL_COUNT) > 0);
  _extraWordsButtonScript.SetFlowerImageState(extraWords.IsExtraWordsFull());
  _extraWordsButtonScript.FillProgressBarInstant(extraWords.GetExtraWordProgress());
}

void MenuUISubmodule::RefreshNoAdsButton() {
  _ui.noAdsButton->GetNode().SetActive(NoAdUIManager::IsNoAdButtonAvailable());
}

// What a card lies over fades, whole, rather than peeking out at its edges; it comes back as the card leaves it. The
// buttons' own groups are left to their shows and hides, so each fades what it holds.
void MenuUISubmodule::MakeWayForCard(const TopRowCoveredEvent& event) {
  // The header's own buttons, then whatever the two side columns hold at this moment.
  std::vector<Node*> buttons{&_ui.profileButton->GetNode(), &_ui.shopButton->GetNode(), &_ui.settingsButton->GetNode()};
  for (const Handle<Node>& column : {_ui.leftButtonHolder, _ui.rightButtonHolder}) {
    std::ranges::copy(column->Children(), std::back_inserter(buttons));
  }
  for (Node* button : buttons) {
    const DevadButton* control = button->Get<DevadButton>();
    // A child of a column that is not a button is left as it is.
    if (!control) continue;
    // When the card is gone, or misses the button, this is false and the button fades back to 1,
    // so one pass serves both ways.
    const bool covered = event.isCovered && button->IsActiveInHierarchy() && button->WorldBounds().Overlaps(event.area);
    CanvasGroup& group = control->holderRectTransform->GetOrAdd<CanvasGroup>();
    // An event can come before the last 0.2 s fade is over; that fade is stopped so that it does
    // not pull against the new one.
    group.KillTweens();
    group.Fade(covered ? 0 : 1, MAKE_WAY_SECONDS);
  }
}

void MenuUISubmodule::RefreshProfilePicture() {
  _ui.profileButton->iconImage->SetSprite(Service<ProfileAvatarManager>().GetCurrentProfilePictureAvatar());
}

// Newer progress from the server, or a section's own pictures, reload the main scene instead.
void MenuUISubmodule::Play() {
  // PlayButtonAction is handed on through the progress load and then the section's check, so the
  // level is reached only when both have let it through.
  Service<SignInManager>().PlayButtonLoadUserProgressAction([this] {
    Service<SectionService>().SectionBackgroundAndFlowerControl(WhileAlive(_properties.PlayButtonAction));
  });
}

void MenuUISubmodule::OpenProfile() {
  // Saved before the refresh, which reads the pref back.
  PlayerPrefsManager::SetBool(PlayerPrefKeys::PROFILE_BADGE, false);
  RefreshProfileBadge();
  OpenPopup<ProfilePanel>({.OnEditButtonClicked = OpenProfileEditor}, _properties.stateHandler.BeginPopup());
}

void MenuUISubmodule::OpenExtraWordPopup() {
  // Resets only what is drawn; the saved progress is not touched here.
  const auto emptyJar = [this] {
    _extraWordsButtonScript.SetFlowerImageState(false);
    _extraWordsButtonScript.FillProgressBarInstant(0);
  };
  OpenPopup<ExtraWordPopup>(
      {.shopButton = _ui.shopButton,
       .shopButtonCoinTarget = _ui.shopButton->iconImage->GetNode(),
       .claimCanvasRectTransform = Service<PopupManager>().Holder().claimHolderCanvasRectTransform,
       .GetRewardInfoFunc = [this] { return _properties.GetExtraWords().GetProgressAndRewardInfo(); },
       .ResetButtonAction = WhileAlive(emptyJar)},
      _properties.stateHandler.BeginPopup());
}

void MenuUISubmodule::OpenExploreInfoPanel(const OnExploreInfoPanelOpenEvent& event) {
  OpenPopup<ExploreInfoPanel>(
      {.backgroundSprite = event.backgroundSprite, .flowerSprite = event.flowerSprite, .sectionId = event.sectionId},
      _properties.stateHandler.BeginPopup());
}

void MenuUISubmodule::OpenFlowerInfoPanel(const OnCollectionFlowerInfoPanelOpenEvent& event) {
  OpenPopup<CollectionFlowerInfoPanel>({.flowerSprite = event.flowerSprite,
                                        .flowerNameString = event.flowerNameString,
                                        .flowerInfoString = event.flowerInfoString,
                                        .sectionId = event.sectionId},
                                       _properties.stateHandler.BeginPopup());
}

void MenuUISubmodule::OpenGiftPanel(const OnGiftPanelOpenEvent& event) {
  const Action onPanelClosed = _properties.stateHandler.BeginPopup();
  // OnClose is copied out of the event, so the closing callback does not depend on the event still
  // being there.
  OpenPopup<BoxClaimPanel>(*event.boxClaimPanelProperties,
                           [onPanelClosed, onClose = event.boxClaimPanelProperties->OnClose] {
                             // The menu's state hears of the closing first, so whatever OnClose
                             // starts finds this popup already ended.
                             onPanelClosed();
                             Invoke(onClose);
                           });
}

}  // namespace loramel
