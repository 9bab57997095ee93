/*
 * Queues the push popups that are available at a given moment and opens them one after another in
 * a coroutine. The Set methods fill the queue through Offer; session start and the return to the
 * home page start the run themselves, while after a level BeginPopupSequence does so. Run waits
 * until the home page is free, opens the front entry through Show and, once the queue is empty,
 * reports the end of the series.
 */
#include "menu/popup_queue/menu_popup_controller_submodule.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "economy/schedule/level_event_service.h"
#include "economy/sections/section_service.h"
#include "menu/menu_state_handler.h"

namespace loramel {
namespace {

constexpr float SESSION_START_DELAY = 0.25f;
constexpr float LEVEL_END_DELAY = 0.5f;
constexpr float PAUSE_BETWEEN_POPUPS = 0.25f;

}  // namespace

void MenuPopupControllerSubmodule::SetSessionStartPopupActionQueue() {
  OfferAll(PushPopupLocation::SESSION_START);
  _properties.stateHandler.ChangeMenuState(_queue.empty() ? MenuState::IDLE : MenuState::POPUP);
  if (!_queue.empty()) StartRun(SESSION_START_DELAY);
}

void MenuPopupControllerSubmodule::SetLevelEndPopupActionQueue() {
  // Level events go in before the level end popups, so they open first; a type queued here is
  // skipped by OfferAll.
  if (Service<SectionService>().GetProgressMode() != ProgressMode::LEGENDARY) OfferLevelEvents();
  OfferAll(PushPopupLocation::LEVEL_END);
  _properties.stateHandler.ChangeMenuState(_queue.empty() ? MenuState::PLAY_BUTTON : MenuState::POPUP);
}

void MenuPopupControllerSubmodule::BeginPopupSequence() {
  if (_queue.empty()) {
    // With nothing to show, the end is still reported, after the same half second that a run would
    // wait.
    Delay(UntilReset(), LEVEL_END_DELAY, _properties.NotifyPopupSequenceEnd);
  } else {
    StartRun(LEVEL_END_DELAY);
  }
}

void MenuPopupControllerSubmodule::SetMenuBackTransitionPopupActionQueue(float delay) {
  if (!transitionAllowed) return;
  Offer(PushPopupType::DAILY_TASK, PushPopupLocation::MENU_TRANSITION);
  Offer(PushPopupType::DAILY_WORD_MASTER, PushPopupLocation::MENU_TRANSITION);
  if (!_queue.empty()) StartRun(delay);
}

void MenuPopupControllerSubmodule::OfferLevelEvents() {
  const int level = PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
  for (const LevelEvent event : Service<LevelEventService>().GetLevelEvents(level)) {
    if (event == LevelEvent::DAILY) Offer(PushPopupType::DAILY, PushPopupLocation::LEVEL_EVENT);
    if (event == LevelEvent::SPINWHEEL) Offer(PushPopupType::SPINWHEEL, PushPopupLocation::LEVEL_EVENT);
  }
}

void MenuPopupControllerSubmodule::OfferAll(PushPopupLocation location) {
  std::vector<PushPopupType> types;
  types.reserve(_properties.pushPopups.size());
  for (const PushPopup& popup : _properties.pushPopups) types.push_back(popup.type);
  // The opening order follows the values of PushPopupType, not the order in which the popups were
  // registered.
  std::ranges::sort(types);
  for (const PushPopupType type : types) Offer(type, location);
}

void MenuPopupControllerSubmodule::Offer(PushPopupType type, PushPopupLocation location) {
  const auto popup = std::ranges::find(_properties.pushPopups, type, &PushPopup::type);
  // A popup without a rival passes nullopt, which equals no queued type.
  if (popup == _properties.pushPopups.end() || IsQueued(type) || IsQueued(popup->rival)) return;
  // The entry points into pushPopups, so that vector must not change while anything is queued.
  if (popup->isAvailable(location)) _queue.push_back({&*popup, location});
}

bool MenuPopupControllerSubmodule::IsQueued(std::optional<PushPopupType> type) const {
  return std::ranges::any_of(_queue, [&](const Entry& entry) { return entry.popup->type == type; });
}

// A run that is under way takes whatever has been added with it.
void MenuPopupControllerSubmodule::StartRun(float delay) {
  if (!_run.IsRunning()) _run = StartRoutine(UntilReset(), Run(delay));
}

Routine MenuPopupControllerSubmodule::Run(float delay) {
  co_await Seconds(delay);
  while (!_queue.empty()) {
    co_await Until([this] { return CanShowPopup(); });
    // Taken off before it opens, so a run stopped meanwhile does not leave it for the next series.
    const Entry entry = _queue.front();
    _queue.pop_front();
    // Asked again, with the location it was offered for, because the wait or an earlier popup may
    // have changed the answer.
    if (entry.popup->isAvailable(entry.location)) co_await Show(entry);
    co_await Seconds(PAUSE_BETWEEN_POPUPS);
  }
  // Another state set in the meantime is left as it is.
  if (_properties.stateHandler.GetMenuState() == MenuState::POPUP) {
    _properties.stateHandler.ChangeMenuState(MenuState::IDLE);
  }
  _properties.NotifyPopupSequenceEnd();
}

Routine MenuPopupControllerSubmodule::Show(Entry entry) {
  _properties.stateHandler.ChangeMenuState(MenuState::POPUP);
  // The popup may close after this run has been stopped.
  const auto isClosed = std::make_shared<bool>(false);
  entry.popup->open([isClosed] { *isClosed = true; });
  while (!*isClosed) co_await NextFrame();
}

bool MenuPopupControllerSubmodule::CanShowPopup() const {
  return _menuPageType == MenuPageType::HOME && _properties.stateHandler.GetMenuState() != MenuState::PAGE_SCROLL &&
         !Service<PopupManager>().IsAnyPopupOpened();
}

}  // namespace loramel
