#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "menu/menu_state.h"
#include "payloads/game_modes.h"

namespace loramel {

class MenuStateHandler;
class ScrollView;
struct FoundWordSaveData;

// The pager's slots, from left to right. The last holds the leaderboard instead while the weekly contest asks for it.
enum class MenuPageType { SHOP, COLLECTION, HOME, DAILY, EXPLORE };
constexpr int MENU_PAGE_COUNT = 5;

// What the menu lends its pages.
struct IMenuPageProperties {
  // Leaves the menu for the daily puzzle.
  Action dailyGamePlayButtonAction;
  // The words already found in the saved level with that seed and those words; none when another is saved.
  std::function<std::vector<FoundWordSaveData>(int seed, const std::vector<std::string>& words, GameMode mode)>
      GetFoundWordSaveData;
  // Gives the last slot back to the explore page, unless the leaderboard is still on offer.
  Action closeLeaderboardAction;
  // The contest's button on the bottom bar, which the leaderboard page keeps up to date and tells of the menu's start,
  // of its own selection and of the menu's reset.
  Action setNavButtonProperties;
  Action onLeaderboardMenuStart;
  Action onLeaderboardPageSelected;
  Action onLeaderboardReset;
};

// A page of the menu: the component at the root of its template, which is as large as the canvas.
class IMenuPage : public Component {
 public:
  using Component::Component;

  // Once, when the page first takes its slot.
  void Initialize(MenuStateHandler& stateHandler, const IMenuPageProperties& properties);
  bool IsInitialized() const { return _stateHandler != nullptr; }

  // A move to this page has begun.
  virtual void OnPageSelected() {}
  // The finger drags the pages, and may bring this one in.
  virtual void OnPageDraggedNear() {}
  // The player is on another page and no move is under way, as when the menu starts. A page that holds what only it
  // shows can let go of it until it is selected again.
  virtual void OnPageHidden() {}
  virtual void OnMenuStart(bool /*levelEnd*/, GameMode) {}
  // The menu is being left.
  virtual void OnReset() {}

  // The menu's state switches these. Scrolling is seen to for the views that were given to `UseScrollView`.
  virtual void SetScrollRectStatus(bool status);
  virtual void SetPagesButtonsStatus(bool status) = 0;

  // For the two pages that share the last slot. The leaderboard has it for as long as it is on offer.
  virtual bool IsOnOffer() const { return true; }
  virtual void ActivatePage() {}
  virtual void DeactivatePage() {}

 protected:
  virtual void OnInitialize() = 0;

  // Puts the menu into `scrollState` while the player drags the view.
  void UseScrollView(ScrollView& view, MenuState scrollState);
  MenuStateHandler& StateHandler() const { return *_stateHandler; }

  IMenuPageProperties _properties;

 private:
  MenuStateHandler* _stateHandler = nullptr;
  std::vector<Handle<Component>> _scrollViews;
};

// What the menu asks of the daily page besides.
class IMenuDailyPage : public IMenuPage {
 public:
  using IMenuPage::IMenuPage;

  // The menu comes back from the daily puzzle, finished or not.
  virtual void MenuStartDaily(bool levelEnd) = 0;
  virtual void PrepareDailyLevelEndAnimations() = 0;
  virtual void SetAuthorAndQuoteTexts() = 0;
};

}  // namespace loramel
