#pragma once

#include <array>
#include <optional>

#include "core/modules/submodule.h"
#include "menu/pager/menu_page.h"
#include "menu/pager/page_drag.h"

namespace loramel {

struct MenuComponentHolder;

struct MenuPageControllerSubmoduleProperties {
  const MenuComponentHolder& components;
  MenuStateHandler& stateHandler;
  IMenuPageProperties pageProperties;
  // The slot in the middle of the screen, as a real number: 2.5 is halfway from home to the daily page.
  std::function<void(float slot)> OnMenuPageMove;
  // On every frame of a move, with the page that it leads to.
  std::function<void(MenuPageType)> OnMenuPageSnapped;
  Action LeaderboardEndAction;
};

// The five pages side by side. It follows a sideways drag, glides to the nearest page or to one that is asked for, and
// keeps only that page and its neighbours visible. While it is not active it reads no touches, but a move runs on.
class MenuPageControllerSubmodule final : public Submodule {
 public:
  explicit MenuPageControllerSubmodule(MenuPageControllerSubmoduleProperties properties);

  void OnMenuStart(bool levelEnd, GameMode gameMode);
  void MenuStartDaily(bool levelEnd);
  void PrepareDailyMenuOnStart();
  void OnDailyTutorialClicked();

  void GoToPage(MenuPageType page);
  // Without a move. Leaving the menu makes home the current page, but the old one stays in view while it fades.
  void ShowCurrentPage();

  void SetScrollRectStatus(bool status);
  void SetPagesButtonsStatus(bool status);

 private:
  void OnReset() override;

  void LayOutPages();
  void ChooseFifthPage();
  void CloseLeaderboard();
  void InitializePages();
  std::vector<IMenuPage*> Pages() const;

  void PageSpriteMovement(float deltaTime);
  void HandleTouch();
  void FollowDrag(Vec2 touch);
  void EndDrag(int pageStep);
  void StartMove(int page);
  void Glide(float deltaTime);
  void SetHolderX(float x);
  void SetPagesVisible(int from, int to, bool hideOthers);

  float PageWidth() const;
  float HolderXOf(int page) const;

  MenuPageControllerSubmoduleProperties _properties;
  const MenuComponentHolder& _components;
  std::array<Handle<Node>, MENU_PAGE_COUNT> _slots;

  std::optional<PageDrag> _drag;
  // The page that the holder is at or moving to, and the one that was last told that it is selected.
  int _currentPage;
  int _previousPage;
  bool _isMoving = false;
  bool _soundPlayed = false;
};

}  // namespace loramel
