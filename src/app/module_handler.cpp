/*
 * Runs the game's navigation: bus events ask for the level, the daily puzzle or the menu, and the
 * handler prepares that screen, plays the current one out and brings the next one in.
 * _currentModuleCreator holds the screen to play out and is empty until the first one is entered,
 * which is how a session start is told from a return. The screen handles are tested before a
 * screen is made or destroyed, so an existing screen is used again and a missing one is made.
 */
#include "app/module_handler.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "daily/daily_module_creator.h"
#include "economy/schedule/level_event_service.h"
#include "economy/sections/section_service.h"
#include "engine/templates/template_library.h"
#include "level/game_module_creator.h"
#include "menu/menu_module_creator.h"
#include "platform/ab_switches.h"
#include "platform/application_shortcuts.h"

namespace loramel {
namespace {

constexpr float LEVEL_FADE_OUT_SECONDS = 0.5f;

bool BypassesMenu() {
  return Service<LevelEventService>().IsLevelEventAvailable(PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL),
                                                            LevelEvent::BYPASS_MENU);
}

// A flower that is complete has its own celebration, after which the menu brings its buttons in by itself.
bool ShouldMenuAnimSkip(const LevelEndTransitionEvent& event) {
  // In legendary mode a change of section progress of whatever kind skips the menu's entrance,
  // while in the other modes only SECTION_COMPLETE does.
  return event.progressMode == ProgressMode::LEGENDARY
             ? event.sectionProgressEnum != SectionProgressEnum::NO_CHANGE
             : event.sectionProgressEnum == SectionProgressEnum::SECTION_COMPLETE;
}

}  // namespace

ModuleHandler::ModuleHandler(Node& node, const GlobalComponentHolder& globalComponentHolder)
    : Component(node),
      _globalComponentHolder(globalComponentHolder),
      _menuModuleCreator(Instantiate<MenuModuleCreator>(MenuModuleCreator::TEMPLATE, node)) {
  // The menu gets a function and not a value, so it reads the mode as it stands at the time of
  // each call.
  _menuModuleCreator->InitializeModule([this] { return _gameMode; });
  OpenFirstScreen();
  Subscribe<LoadGameEvent>(*this, &ModuleHandler::LoadGameModule);
  Subscribe<LoadDailyEvent>(*this, &ModuleHandler::LoadDailyModule);
  Subscribe<LoadMenuEvent>(*this, &ModuleHandler::LoadMenuModule);
  Subscribe<LevelEndTransitionEvent>(*this, &ModuleHandler::LevelEndMenuTransition);
  Subscribe<DailyLevelEndEvent>(*this, &ModuleHandler::DailyLevelEndEventReceived);
}

void ModuleHandler::OpenFirstScreen() {
  const ShortcutTarget shortcut = Service<ApplicationShortcuts>().ConsumePendingShortcut();
  // The shortcut is taken before this test, and the bypass comes first in it, so a level event
  // that bypasses the menu wins even over a shortcut to the daily puzzle.
  if (BypassesMenu() || shortcut == ShortcutTarget::LEVEL) {
    LoadMenuWithoutShowing();
    LoadGameModule({});
    PlayerPrefsManager::SetBool(PlayerPrefKeys::FIRST_OPEN, false);
  } else if (shortcut == ShortcutTarget::DAILY) {
    HandleStartWithDaily();
  } else {
    LoadMenuModule();
    // Made now, so that the first press of Play does not wait for it.
    SetGameModule().HideModuleInstant();
  }
}

void ModuleHandler::HandleStartWithDaily() {
  // With no puzzle to play today, the shortcut still leads somewhere: to the menu, already turned
  // to its daily part.
  if (!DailyGameMenuManager::IsDailyGameAvailable() || DailyGameMenuManager::IsDailyGamePlayedToday()) {
    _menuModuleCreator->SetDirectlyToDaily();
    return LoadMenuModule();
  }
  // Only a puzzle at stage 0 is stamped with the date here; one resumed at a later stage keeps the
  // date it has. The stamp must follow the test above, which would otherwise take the puzzle for
  // played.
  if (DailyGameMenuManager::GetStageIndex() == 0) DailyGameMenuManager::SetLastPlayedDate();
  LoadMenuWithoutShowing();
  LoadDailyModule();
}

// Starts the menu and hides it at once, so that it stands under the game screen.
// _currentModuleCreator stays empty, and SwitchTo therefore brings the game screen in without
// playing anything out first.
void ModuleHandler::LoadMenuWithoutShowing() {
  MenuModuleCreator& menu = *_menuModuleCreator;
  menu.StartModule(MenuStartingState::NORMAL, _gameMode, Service<SectionService>().GetProgressMode(),
                   /*tapToSkip=*/false);
  menu.HideModuleInstant();
  menu.SetMenuState(MenuState::LEVEL_ENTER);
  menu.ResetModule();
}

void ModuleHandler::LoadGameModule(const LoadGameEvent& event) {
  // A level end still in its delay is brought to its end before the screens that its callback
  // touches are prepared or destroyed.
  _levelFadeOut.Complete();
  if (_dailyModuleCreator) _dailyModuleCreator->DestroyModule();
  _gameMode = GameMode::NORMAL;
  GameModuleCreator& level = SetGameModule();
  // OpenFirstScreen may have made this screen without initializing it, and a screen that is used
  // again must not be initialized twice.
  if (!level.IsInitialized()) level.InitializeModule(_globalComponentHolder);
  level.PrepareModule(event.fromEndgame);
  SwitchTo(level);
}

void ModuleHandler::LoadDailyModule() {
  _levelFadeOut.Complete();
  DestroyGameModule();
  _gameMode = GameMode::DAILY;
  if (!_dailyModuleCreator)
    _dailyModuleCreator = Instantiate<DailyModuleCreator>(DailyModuleCreator::TEMPLATE, GetNode());
  _dailyModuleCreator->PrepareModule();
  SwitchTo(*_dailyModuleCreator);
}

void ModuleHandler::LoadMenuModule() {
  if (_currentModuleCreator) {
    return ReturnToMenu([this] { _menuModuleCreator->AnimateModuleIn(MenuStartingState::SETTINGS); });
  }
  _menuModuleCreator->AnimateModuleIn(MenuStartingState::SESSION_START);
  _currentModuleCreator = _menuModuleCreator;
}

void ModuleHandler::LevelEndMenuTransition(const LevelEndTransitionEvent& event) {
  // The menu counts as current from here on, although the level is still fading, so a load that
  // arrives during the fade plays the menu out and not the level.
  _currentModuleCreator = _menuModuleCreator;
  _menuModuleCreator->NormalLeveEndEventReceived(event.progressMode, event.tapToSkipClicked);

  const float seconds = event.tapToSkipClicked ? 0 : LEVEL_FADE_OUT_SECONDS;
  _gameModuleCreator->FadePanelFade(0, seconds);
  // The event is captured by value because the callback outlives this call. With a tap to skip the
  // delay is 0 seconds, otherwise 0.5, and the level may be gone by then, hence the test inside.
  _levelFadeOut = Delay(*this, seconds, [this, event] {
    if (_gameModuleCreator) _gameModuleCreator->LevelEndTransitionOut();
    if (!ShouldMenuAnimSkip(event)) _menuModuleCreator->LevelEndTransitionIn(event.tapToSkipClicked);
  });
}

void ModuleHandler::DailyLevelEndEventReceived() {
  _menuModuleCreator->PrepareMenuForDailyLevelEnd();
  ReturnToMenu([this] { _menuModuleCreator->OnDailyModuleFadeOutEnd(); });
}

GameModuleCreator& ModuleHandler::SetGameModule() {
  BoardOrientationABManager::ControlABOnLevelStart();
  const bool vertical = BoardOrientationABManager::IsVerticalLayout();
  // The layout flag starts as false. If the first level is vertical, the exchange finds a
  // difference, DestroyGameModule has nothing to destroy, and the vertical template is
  // instantiated below. A later change of layout destroys the old screen, and its handle must then
  // read as empty for a new one to be made.
  if (std::exchange(_isVerticalLayout, vertical) != vertical) DestroyGameModule();
  if (!_gameModuleCreator) {
    _gameModuleCreator = Instantiate<GameModuleCreator>(
        vertical ? GameModuleCreator::VERTICAL_TEMPLATE : GameModuleCreator::TEMPLATE, GetNode());
  }
  return *_gameModuleCreator;
}

void ModuleHandler::DestroyGameModule() {
  if (_gameModuleCreator) _gameModuleCreator->DestroyModule();
}

void ModuleHandler::SwitchTo(BaseModuleCreator& next) {
  const Handle<BaseModuleCreator> previous = std::exchange(_currentModuleCreator, next);
  if (!previous) return next.AnimateModuleIn();
  // WhileAlive ties the callback to the next screen, which the lambda captures by reference.
  previous->ResetModule().HideModuleWithAnimation(next.WhileAlive([&next] { next.AnimateModuleIn(); }));
}

void ModuleHandler::ReturnToMenu(Action enterMenu) {
  // There must be a current screen here. It stays current until the callback's last line, so the
  // reset reaches the screen that was left and not the menu.
  _currentModuleCreator->HideModuleWithAnimation(WhileAlive([this, enterMenu = std::move(enterMenu)] {
    enterMenu();
    _currentModuleCreator->ResetModule();
    _currentModuleCreator = _menuModuleCreator;
  }));
}

}  // namespace loramel
