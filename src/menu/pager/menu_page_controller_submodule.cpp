/*
 * Moves one holder node that carries five page slots side by side. Each frame first reads the
 * touch and then, if a move is under way, glides the holder towards _currentPage. Drags and
 * GoToPage both end in StartMove, which changes only the target. _previousPage trails behind until
 * the new page has been told of its selection, and comparing the two decides on the sound and on
 * that call.
 */
#include "menu/pager/menu_page_controller_submodule.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "menu/menu_component_holder.h"
#include "menu/menu_state_handler.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr int HOME = static_cast<int>(MenuPageType::HOME);
constexpr int LAST_PAGE = MENU_PAGE_COUNT - 1;
// The share of the remaining way that a move covers in a second.
constexpr float SNAP_SPEED = 15;
constexpr float ARRIVED_WITHIN = 0.1f;

}  // namespace

MenuPageControllerSubmodule::MenuPageControllerSubmodule(MenuPageControllerSubmoduleProperties properties)
    : _properties(std::move(properties)),
      _components(_properties.components),
      _slots{_components.shopSlot, _components.collectionSlot, _components.homeSlot, _components.dailySlot},
      _currentPage(HOME),
      _previousPage(HOME) {
  // This has to be set before InitializePages, because each page copies the properties when it is
  // initialized.
  _properties.pageProperties.closeLeaderboardAction = WhileAlive([this] { CloseLeaderboard(); });
  // The last slot is still empty here and must be filled before Pages goes through the slots. The
  // pages may not be initialized yet, so ActivatePage, DeactivatePage and OnPageHidden can reach a
  // page before Initialize does.
  ChooseFifthPage();
  InitializePages();
  Service<GameLoop>().Subscribe(*this, [this](float deltaTime) { PageSpriteMovement(deltaTime); });
  Scene::Get().onResized.Subscribe(*this, [this] { LayOutPages(); });
}

void MenuPageControllerSubmodule::OnMenuStart(bool levelEnd, GameMode gameMode) {
  // The last slot is chosen anew only after a level end. A page that takes it for the first time
  // is then initialized below, while the others are skipped.
  if (levelEnd) ChooseFifthPage();
  InitializePages();
  ShowCurrentPage();
  for (IMenuPage* page : Pages()) page->OnMenuStart(levelEnd, gameMode);
}

void MenuPageControllerSubmodule::MenuStartDaily(bool levelEnd) {
  _components.dailyPage->MenuStartDaily(levelEnd);
  GoToPage(MenuPageType::DAILY);
}

void MenuPageControllerSubmodule::PrepareDailyMenuOnStart() { _components.dailyPage->PrepareDailyLevelEndAnimations(); }

void MenuPageControllerSubmodule::OnDailyTutorialClicked() { _components.dailyPage->SetAuthorAndQuoteTexts(); }

void MenuPageControllerSubmodule::GoToPage(MenuPageType page) {
  _properties.stateHandler.ChangeMenuState(MenuState::PAGE_SCROLL);
  StartMove(static_cast<int>(page));
}

void MenuPageControllerSubmodule::ShowCurrentPage() {
  _components.pageHolder->SetX(HolderXOf(_currentPage));
  SetPagesVisible(_currentPage, _currentPage, /*hideOthers=*/true);
  const IMenuPage* current = _slots[_currentPage]->Get<IMenuPage>();
  for (IMenuPage* page : Pages()) {
    if (page != current) page->OnPageHidden();
  }
}

void MenuPageControllerSubmodule::SetScrollRectStatus(bool status) {
  for (IMenuPage* page : Pages()) page->SetScrollRectStatus(status);
}

void MenuPageControllerSubmodule::SetPagesButtonsStatus(bool status) {
  for (IMenuPage* page : Pages()) page->SetPagesButtonsStatus(status);
}

void MenuPageControllerSubmodule::OnReset() {
  // With both set to HOME, the next start does not count as a change of page. The holder itself is
  // not moved here.
  _currentPage = _previousPage = HOME;
  _isMoving = false;
  _drag.reset();
  for (IMenuPage* page : Pages()) page->OnReset();
}

void MenuPageControllerSubmodule::LayOutPages() {
  // Slot and holder offsets cancel out. With a window 1000 wide, slot 3 lies at 1000 and the
  // holder goes to -1000 to show it. A running move needs no correction, since Glide works out its
  // target afresh on every frame.
  for (int i = 0; i < MENU_PAGE_COUNT; ++i) _slots[i]->SetX(-HolderXOf(i));
  if (!_isMoving) ShowCurrentPage();
}

void MenuPageControllerSubmodule::ChooseFifthPage() {
  Handle<Node> chosen = _components.exploreSlot;
  Handle<Node> other = _components.leaderboardSlot;
  if (_components.IsLeaderboardFifth()) std::swap(chosen, other);
  _slots[LAST_PAGE] = chosen;
  other->SetActive(false);
  chosen->SetActive(true);
  if (auto* page = other->Get<IMenuPage>()) page->DeactivatePage();
  if (auto* page = chosen->Get<IMenuPage>()) page->ActivatePage();
  LayOutPages();
}

void MenuPageControllerSubmodule::CloseLeaderboard() {
  if (_components.IsLeaderboardFifth()) return;
  ChooseFifthPage();
  InitializePages();
  if (const auto& explore = _components.explorePage) {
    // Explore was not among the pages when the menu started, so it gets the start now. If the
    // player is already on the last slot, no move will announce the selection, so that is done
    // here as well.
    explore->OnMenuStart(/*levelEnd=*/true, GameMode::NORMAL);
    if (_currentPage == LAST_PAGE) explore->OnPageSelected();
  }
  _properties.LeaderboardEndAction();
}

void MenuPageControllerSubmodule::InitializePages() {
  for (IMenuPage* page : Pages()) {
    if (!page->IsInitialized()) page->Initialize(_properties.stateHandler, _properties.pageProperties);
  }
}

std::vector<IMenuPage*> MenuPageControllerSubmodule::Pages() const {
  std::vector<IMenuPage*> pages;
  for (const Handle<Node>& slot : _slots) {
    if (auto* page = slot->Get<IMenuPage>()) pages.push_back(page);
  }
  return pages;
}

void MenuPageControllerSubmodule::PageSpriteMovement(float deltaTime) {
  if (isActive && !Service<PopupManager>().IsAnyPopupOpened()) {
    HandleTouch();
  } else {
    // A popup or an inactive pager ends the drag without a step, so the holder glides back to the
    // current page.
    EndDrag(0);
  }
  if (_isMoving) Glide(deltaTime);
}

void MenuPageControllerSubmodule::HandleTouch() {
  const Pointer& pointer = Input::GetPointer();
  // The drag starts from where the holder is now, so a page can be caught in the middle of a glide
  // without a jump.
  if (pointer.phase == PointerPhase::BEGAN) _drag.emplace(pointer.position, _components.pageHolder->Position().x);
  // A touch that began while the pager was not listening is not its own.
  if (!_drag) return;
  if (pointer.IsDown()) return FollowDrag(pointer.position);
  // Only a proper release can turn the page. A touch that stops in another way returns to the
  // current one.
  EndDrag(pointer.phase == PointerPhase::ENDED ? _drag->PageStep() : 0);
}

void MenuPageControllerSubmodule::FollowDrag(Vec2 touch) {
  _drag->MoveTo(touch);
  if (!_drag->IsHorizontal()) return;
  // A button that travels along under the finger must not be clicked by its release.
  Input::Get().AbandonPress();
  _properties.stateHandler.ChangeMenuState(MenuState::PAGE_SCROLL);
  // Otherwise Glide would pull at the holder in the same frame as the finger.
  _isMoving = false;
  SetHolderX(_drag->HolderX(HolderXOf(0)));
  for (const int side : {_currentPage - 1, _currentPage + 1}) {
    if (side < 0 || side > LAST_PAGE) continue;
    if (auto* page = _slots[side]->Get<IMenuPage>()) page->OnPageDraggedNear();
  }
}

void MenuPageControllerSubmodule::EndDrag(int pageStep) {
  const std::optional<PageDrag> drag = std::exchange(_drag, std::nullopt);
  // The step may lead past either end. From page 4 a step of 1 gives 5, which StartMove clamps to
  // 4, so the holder glides back.
  if (drag && drag->IsHorizontal()) StartMove(_currentPage + pageStep);
}

void MenuPageControllerSubmodule::StartMove(int page) {
  const int from = std::exchange(_currentPage, std::clamp(page, 0, LAST_PAGE));
  _isMoving = true;
  _soundPlayed = false;
  // Every page between the two is shown, as a long move passes them all. Nothing is hidden until
  // arrival, because an interrupted move may still have other pages in view.
  SetPagesVisible(std::min(from, _currentPage), std::max(from, _currentPage), /*hideOthers=*/false);
}

void MenuPageControllerSubmodule::Glide(float deltaTime) {
  // Gliding back to the same page is silent. The check must come before _previousPage catches up
  // below.
  if (_currentPage != _previousPage && !std::exchange(_soundPlayed, true)) Fire<MenuSwipeSoundEvent>();

  const float target = HolderXOf(_currentPage);
  // At 60 frames a second the share is 15 / 60, so 1000 units of remaining way shrink to 750. The
  // clamp keeps a long frame from overshooting.
  const float x = Lerp(_components.pageHolder->Position().x, target, Clamp01(deltaTime * SNAP_SPEED));
  // A share of the rest never quite reaches the target, so the last 0.1 is jumped.
  _isMoving = std::abs(target - x) >= ARRIVED_WITHIN;
  SetHolderX(_isMoving ? x : target);
  if (!_isMoving) ShowCurrentPage();
  _properties.OnMenuPageSnapped(static_cast<MenuPageType>(_currentPage));

  // The page is the player's from the first frame of the move.
  if (!isActive) return;
  _properties.stateHandler.ChangeMenuState(MenuState::IDLE);
  // The old value is compared, so the page is told once per move and not on each frame.
  if (std::exchange(_previousPage, _currentPage) == _currentPage) return;
  if (auto* page = _slots[_currentPage]->Get<IMenuPage>()) page->OnPageSelected();
}

void MenuPageControllerSubmodule::SetHolderX(float x) {
  _components.pageHolder->SetX(x);
  // With a page width of 1000, a holder at -500 gives 2 + 0.5, halfway between home and the daily
  // page.
  _properties.OnMenuPageMove(HOME - x / PageWidth());
}

// The neighbours on either side are shown too, since a drag can bring them in at any moment.
void MenuPageControllerSubmodule::SetPagesVisible(int from, int to, bool hideOthers) {
  for (int i = 0; i < MENU_PAGE_COUNT; ++i) {
    const bool visible = i >= from - 1 && i <= to + 1;
    if (visible || hideOthers) _slots[i]->GetOrAdd<CanvasGroup>().SetShown(visible);
  }
}

// A window wider than the canvas shows one page at a time all the same: each page's backdrop and bars reach its
// edges, and its neighbours wait beyond them.
float MenuPageControllerSubmodule::PageWidth() const { return Scene::Get().WindowSize().x; }

float MenuPageControllerSubmodule::HolderXOf(int page) const { return PageWidth() * static_cast<float>(HOME - page); }

}  // namespace loramel
