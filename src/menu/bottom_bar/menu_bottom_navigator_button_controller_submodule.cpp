/*
 * Runs the menu's bottom bar: clicks, the moving selection marker, the size of the buttons and
 * their badges. A click passes the lock check, then goes to the navigation callback and becomes
 * the selection. Page movement reaches `Blend`, which derives every button's look from one
 * fractional slot. Badges are refreshed when the menu starts and by a repeating check for a new
 * day. Buttons are indexed by `MenuPageType`, so their order must match it.
 */
#include "menu/bottom_bar/menu_bottom_navigator_button_controller_submodule.h"

#include "core/clock/date_time_extensions.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "economy/schedule/level_event_service.h"
#include "engine/base/time.h"
#include "engine/text/text.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"
#include "menu/bottom_bar/locked_feature_popup.h"

namespace loramel {
namespace {

using BottomBar = MenuBottomNavigatorButtonControllerSubmodule;

struct ButtonLook {
  float iconSize;
  float iconY;
  float width;
};
constexpr ButtonLook UNSELECTED{250, 0, 235};
constexpr ButtonLook SELECTED{315, 87, 350};

constexpr int LAST_PAGE = MENU_PAGE_COUNT - 1;
// The marker's range on both sides of the middle: slot 0 is at -485, slot 1 at -242.5 and slot 2
// at 0.
constexpr float MARKER_REACH = 485;
constexpr float BLEND_SPEED = 10;
constexpr float DAY_CHECK_SECONDS = 1;

bool AreFreeCoinsWaiting() {
  const int firstLevel = Service<LevelEventService>().GetEventsFirstAppearLevel(LevelEvent::REWARDED_VIDEO);
  // Any stored day other than today counts as unclaimed, including an earlier one.
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) >= firstLevel &&
         PlayerPrefsManager::GetString(PlayerPrefKeys::FREE_COIN_LAST_CLAIM_DAY) != DateTimeExtensions::GetDayString();
}

bool HasNewDailyPuzzle(int today) {
  return DailyGameMenuManager::IsDailyGameAvailable() &&
         PlayerPrefsManager::GetInt(PlayerPrefKeys::DAILY_PAGE_CLICKED_LAST_DAY) != today;
}

}  // namespace

BottomBar::MenuBottomNavigatorButtonControllerSubmodule(
    MenuBottomNavigatorButtonControllerSubmoduleProperties properties)
    : _properties(std::move(properties)) {
  const MenuBottomBarView& view = _properties.view;
  _navBarButtons = {view.bottomShopButton, view.collectionButton, view.homeButton, view.dailyButton,
                    view.exploreButton};
  for (int i = 0; i < MENU_PAGE_COUNT; ++i) {
    _navBarButtons[i]->AddListener(*this, [this, i] { ButtonClicked(static_cast<MenuPageType>(i)); });
  }
  // The leaderboard button shares the fifth place and is not in the array yet, so it needs a
  // listener of its own. Its clicks count as the explore page.
  view.leaderboardButton->AddListener(*this, [this] { ButtonClicked(MenuPageType::EXPLORE); });
  LevelEndFifthButtonTypeStatus();
  if (WeeklyContestRemoteConfigParameter::IsBottomNavigatorButtonEnableAndActive())
    view.weeklyContestNavBottomButton->Initialize();
}

void BottomBar::OnMenuStart(bool levelEnd) {
  RefreshBadgesOnNewDay();
  // Needed besides the refresh above, which returns early while the day is unchanged and would
  // miss coins claimed in the meantime.
  OfferFreeCoinBadge();
  if (levelEnd) LevelEndFifthButtonTypeStatus();
  if (WeeklyContestRemoteConfigParameter::IsBottomNavigatorButtonEnableAndActive())
    _properties.view.weeklyContestNavBottomButton->UpdateButtonState();
  Blend(static_cast<float>(_currentlySelected), 1);
  _properties.view.shopBadgeShine->OnMenuStart();
  _properties.view.dailyBadgeShine->OnMenuStart();
  // Without this, each menu start would add another endless watch.
  _dayWatch.Kill();
  _dayWatch = Sequence(UntilReset()).Wait(DAY_CHECK_SECONDS).Call([this] { RefreshBadgesOnNewDay(); }).Loops(FOREVER);
}

void BottomBar::SetCurrentlySelected(MenuPageType page) {
  // A page loses its badge when it becomes selected; selecting the current page again changes
  // nothing.
  if (std::exchange(_currentlySelected, page) != page) SetBadge(page, false);
}

void BottomBar::OnPageMove(float slot) {
  // On arrival the buttons snap to their final look. Until then they cover a part of the way per
  // frame, at 60 frames a second about a sixth.
  const bool hasArrived = slot == static_cast<float>(_currentlySelected);
  Blend(std::clamp(slot, 0.0f, static_cast<float>(LAST_PAGE)), hasArrived ? 1 : Clamp01(Time::Delta() * BLEND_SPEED));
}

void BottomBar::SetBottomNavigatorButtonStatus(bool status) {
  for (const auto& button : _navBarButtons) button->SetInteractable(status);
}

void BottomBar::LevelEndFifthButtonTypeStatus() {
  const MenuBottomBarView& view = _properties.view;
  const bool isLeaderboard = _properties.IsLeaderboardFifth();
  view.leaderboardButton->GetNode().SetActive(isLeaderboard);
  view.exploreButton->GetNode().SetActive(!isLeaderboard);
  _navBarButtons[LAST_PAGE] = isLeaderboard ? view.leaderboardButton : view.exploreButton;
  // `SetBottomNavigatorButtonStatus` reaches only the buttons in the array, so the one that comes
  // in takes over the state of the home button.
  _navBarButtons[LAST_PAGE]->SetInteractable(view.homeButton->IsInteractable());
  Blend(static_cast<float>(_currentlySelected), 1);
}

void BottomBar::OnReset() {
  _currentlySelected = MenuPageType::HOME;
  _properties.view.shopBadgeShine->StopAnimations();
  _properties.view.dailyBadgeShine->StopAnimations();
}

void BottomBar::ButtonClicked(MenuPageType page) {
  if (page == _currentlySelected || RefuseLockedPage(page)) return;
  // The callback runs before the selection is updated here. If it already selects the page itself,
  // the next call does nothing.
  _properties.OnNavigatorButtonClicked(page);
  SetCurrentlySelected(page);
}

bool BottomBar::RefuseLockedPage(MenuPageType page) {
  const auto lock = _properties.locksPages ? FindPageLock(page) : std::nullopt;
  // Leaving the popup acts like a click on home, which is never locked and so can't open the popup
  // again.
  if (lock) OpenPopup<LockedFeaturePopup>(*lock, WhileAlive([this] { ButtonClicked(MenuPageType::HOME); }));
  return lock.has_value();
}

void BottomBar::Blend(float slot, float smoothing) {
  _properties.view.selectionMarker->SetX(Lerp(-MARKER_REACH, MARKER_REACH, slot / LAST_PAGE));
  for (int i = 0; i < MENU_PAGE_COUNT; ++i) {
    DevadNavBarButton& button = *_navBarButtons[i];
    Node& icon = *button.iconRectTransform;
    // At slot 2.25 button 2 has a nearness of 0.75, button 3 has 0.25 and the others 0. The width
    // of button 2 then heads for 235 + 0.75 * 115 = 321.25.
    const float nearness = Clamp01(1 - std::abs(slot - static_cast<float>(i)));
    const auto approach = [=](float now, float ButtonLook::*value) {
      // The inner blend gives the target for this slot, the outer one moves the present value
      // towards it. A smoothing of 1 sets the target at once.
      return Lerp(now, Lerp(UNSELECTED.*value, SELECTED.*value, nearness), smoothing);
    };
    icon.SetSize(Vec2(approach(icon.Width(), &ButtonLook::iconSize)));
    icon.SetY(approach(icon.Position().y, &ButtonLook::iconY));
    button.GetNode().SetWidth(approach(button.GetNode().Width(), &ButtonLook::width));
    button.text->SetAlpha(nearness);
    button.LerpAdditionalTargetsScale(nearness, smoothing);
  }
}

void BottomBar::RefreshBadgesOnNewDay() {
  const int today = DateTimeExtensions::Now().Day();
  // Stores the day and compares it in one step, so the rest runs once for each change of day.
  if (std::exchange(_lastSavedDay, today) == today) return;
  // Lets the shop badge appear once more on the new day.
  _isShopBadgeShown = false;
  OfferFreeCoinBadge();
  SetBadge(MenuPageType::COLLECTION, false);
  SetBadge(MenuPageType::DAILY, _currentlySelected != MenuPageType::DAILY && HasNewDailyPuzzle(today));
}

void BottomBar::OfferFreeCoinBadge() {
  if (!AreFreeCoinsWaiting()) return SetBadge(MenuPageType::SHOP, false);
  // The order of the tests matters: while the shop is selected the flag stays unset, so the badge
  // can still appear later that day.
  if (_currentlySelected != MenuPageType::SHOP && !std::exchange(_isShopBadgeShown, true)) {
    SetBadge(MenuPageType::SHOP, true);
  }
}

void BottomBar::SetBadge(MenuPageType page, bool shown) {
  // A button may have no exclamation mark, and is then skipped.
  if (const auto& badge = _navBarButtons[static_cast<int>(page)]->exclamationMark) badge->SetActive(shown);
}

}  // namespace loramel
