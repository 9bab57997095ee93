#include "menu/collection/menu_collection_page.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "economy/daily_flowers/daily_flower_service.h"
#include "economy/sections/section_service.h"
#include "menu/collection/collection_reward_track.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {
namespace {

constexpr float CLOSED_TAB_LABEL_ALPHA = 0.7f;

void ShowTabButton(DevadButton& button, bool isOpen, bool isLocked) {
  button.bgImage->SetSprite(isOpen ? LoadSprite("ui/plate_blue") : LoadSprite("collection/tab_closed"));
  button.iconImage->GetNode().SetActive(isLocked);
  button.text->SetAlpha(isOpen ? 1 : CLOSED_TAB_LABEL_ALPHA);
}

}  // namespace

void MenuCollectionPage::OnInitialize() {
  UseScrollView(_view.flowerTab->GetScrollView(), MenuState::COLLECTION_SCROLL);
  UseScrollView(_view.dailyTab->GetScrollView(), MenuState::COLLECTION_SCROLL);
  _view.flowerTabButton->AddListener(*this, [this] { OpenTab(CollectionPageType::NORMAL); });
  _view.dailyTabButton->AddListener(*this, &MenuCollectionPage::OnDailyFlowerButtonClick);
  _track = _view.Attach<CollectionRewardTrack>("track", StateHandler());
  OpenTab(CollectionPageType::NORMAL);
}

// A section's flower is won while the menu is away.
void MenuCollectionPage::OnMenuStart(bool, GameMode) {
  PlayerPrefsManager::SetInt(PlayerPrefKeys::COLLECTION_NORMAL_FLOWER_COUNT,
                             Service<SectionService>().GetCurrentOrLastNormalSectionData().sectionIndex);
  _view.flowerTab->Refresh();
  _view.dailyTab->Refresh();
  RefreshTabButtons();
}

// A daily flower is claimed on another of its pages.
void MenuCollectionPage::OnPageSelected() {
  OnPageDraggedNear();
  if (Service<DailyFlowerService>().IsNewDailyFlowerClaimed()) _view.dailyTab->Refresh();
  RefreshTabButtons();
  _track->OnPageSelected();
}

// The pictures are on their way while the finger brings the page in.
void MenuCollectionPage::OnPageDraggedNear() {
  _view.flowerTab->LoadPictures();
  _view.dailyTab->LoadPictures();
}

// A flower's picture comes from the bundle of its section, which would otherwise stay in memory for every flower near
// the view for as long as the menu is shown, however long the player stays away from this page.
void MenuCollectionPage::OnPageHidden() {
  _view.flowerTab->UnloadPictures();
  _view.dailyTab->UnloadPictures();
}

void MenuCollectionPage::OnReset() { OnPageHidden(); }

void MenuCollectionPage::OnDailyFlowerButtonClick() {
  if (!DailyGameMenuManager::IsDailyGameAvailable()) return ShowToast(Localize("dailyNotAvailableToastMessageKey"));
  OpenTab(CollectionPageType::DAILY);
}

void MenuCollectionPage::OpenTab(CollectionPageType type) {
  _collectionCurrentPageType = type;
  _view.flowerTab->SetShown(type == CollectionPageType::NORMAL);
  _view.dailyTab->SetShown(type == CollectionPageType::DAILY);
  RefreshTabButtons();
}

void MenuCollectionPage::RefreshTabButtons() {
  const bool isDaily = _collectionCurrentPageType == CollectionPageType::DAILY;
  ShowTabButton(*_view.flowerTabButton, !isDaily, /*isLocked=*/false);
  ShowTabButton(*_view.dailyTabButton, isDaily, !DailyGameMenuManager::IsDailyGameAvailable());
  _view.flowerButtonIndicator->SetActive(isDaily && _view.flowerTab->HasNewFlower());
  _view.dailyButtonIndicator->SetActive(!isDaily && _view.dailyTab->HasNewFlower());
}

}  // namespace loramel
