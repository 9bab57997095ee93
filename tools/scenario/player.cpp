#include "scenario/player.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "scenario/board_player.h"
#include "scenario/scenario.h"
#include "scenario/screen_reader.h"

namespace loramel {
namespace {

constexpr float GLANCE_SECONDS = 0.25f;
// Longer than any animation that a player is meant to sit through.
constexpr float FIDGET_AFTER_SECONDS = 4;
constexpr float STUCK_AFTER_SECONDS = 300;
// A popup may be pushed a moment after the screen has come to rest.
constexpr float REST_SECONDS = 1.5f;

// In order of preference; an event's invitation is taken up, as a willing player would.
constexpr std::string_view POPUP_ANSWERS[] = {"claimButton",    "collectButton", "joinButton", "startButton",
                                              "continueButton", "okButton",      "closeButton"};
constexpr std::string_view TUTORIAL_OVERLAY = "tutorialFadePanel";
// Longer than the flight of a found word's letters, the last of a long word included, and of those that it gives.
constexpr float LETTERS_LAND_SECONDS = 0.7f;

int LevelsFinished() {
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) +
         PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL);
}

int DailiesFinished() { return PlayerPrefsManager::GetInt(PlayerPrefKeys::DAILY_TOTAL_FINISHED_COUNT); }

// The placeholder ads stop the game's time while they show.
bool IsInterrupted() { return Service<PopupManager>().IsAnyPopupOpened() || Time::Scale() == 0; }

bool IsAtRest() { return !IsInterrupted() && (CanSwipe() || PressPoint("playButton")); }

std::string DescribeSituation() {
  std::vector<std::string> pressable;
  for (const Node* node : PressableNodes()) pressable.push_back(node->Name());
  const IPopup* popup = Service<PopupManager>().TopPopup();
  return fmt::format("level {}, popup {}, pressable: {}", PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL),
                     popup ? popup->Description().className : "none", fmt::join(pressable, " "));
}

}  // namespace

void Player::PlayLevels(int count) {
  _game.GetApp();
  for (int played = 0; played < count; ++played) {
    PlayUntil("finishing a level", [before = LevelsFinished()] { return LevelsFinished() > before; });
    Settle();
  }
}

void Player::PlayDaily() {
  _game.GetApp();
  if (!DailyGameMenuManager::IsDailyGameAvailable()) Fail("the daily puzzle is still locked");
  if (DailyGameMenuManager::IsDailyGamePlayedToday()) Fail("today's puzzle has been played");

  const auto toLevels = std::exchange(_way, {"dailyPlayButton", "dailyButton"});
  PlayUntil("finishing the daily puzzle", [before = DailiesFinished()] { return DailiesFinished() > before; });
  _way = {"homeButton"};
  PlayUntil("going home", [] { return !DailyGameMenuManager::IsRewardClaimAvailable() && IsAtRest(); });
  Settle();
  _way = toLevels;
}

void Player::VisitEvents() {
  constexpr std::string_view EVENT_BUTTONS[] = {
      "dailyWordMasterQuestButton", "dailyTaskButton", "weekendEventButton",
      "weeklyContestButton",        "spinWheelButton", "versusProgressButton"};
  Settle();
  const auto toLevels = std::exchange(_way, {"homeButton"});
  for (std::string_view button : EVENT_BUTTONS) {
    if (!Tap(button)) continue;
    // The button's screen needs a moment to come up before the player can tell that it is back home.
    _game.WaitUntil(IsInterrupted, REST_SECONDS);
    Settle();
  }
  _way = toLevels;
}

void Player::Settle() {
  _game.GetApp();
  PlayUntil("coming to rest",
            [this] { return IsAtRest() && !_game.WaitUntil(IsInterrupted, REST_SECONDS) && IsAtRest(); });
}

void Player::PlayUntil(std::string_view goal, const std::function<bool()>& reached) {
  double deadline = Time::UnscaledNow() + STUCK_AFTER_SECONDS;
  for (_idleSeconds = 0; !reached();) {
    // A game that asks to quit, as after deleting the account, is one that a player starts again.
    if (_game.GetApp().IsQuitRequested()) {
      _game.Quit();
      _game.Start();
      deadline = Time::UnscaledNow() + STUCK_AFTER_SECONDS;
      continue;
    }
    if (Time::UnscaledNow() > deadline) Fail("stuck {}: {}", goal, DescribeSituation());
    _idleSeconds = Act() ? 0 : _idleSeconds + GLANCE_SECONDS;
    _game.Wait(GLANCE_SECONDS);
  }
}

bool Player::Act() {
  if (IsInterrupted() && AnswerPopup()) return true;
  if (CanSwipe() && Time::Scale() > 0) {
    SwipeNextWord(_game);
    FollowLetters();
    return true;
  }
  if (!IsInterrupted() && std::ranges::any_of(_way, [this](std::string_view name) { return Tap(name); })) return true;
  return _idleSeconds >= FIDGET_AFTER_SECONDS && Fidget();
}

void Player::FollowLetters() {
  if (!_watchLetters) return;
  for (const double until = Time::UnscaledNow() + LETTERS_LAND_SECONDS; Time::UnscaledNow() < until;) {
    _watchLetters();
    _game.Step();
  }
}

// Whatever can be pressed through a tutorial's overlay is what it points at.
bool Player::FollowTutorial() {
  if (!Service<PopupManager>().IsPopupOpened("TutorialPanel")) return false;
  const std::vector<Node*> nodes = PressableNodes();
  const auto target = std::ranges::find_if(nodes, [](const Node* node) { return node->Name() != TUTORIAL_OVERLAY; });
  if (target == nodes.end()) return Tap(TUTORIAL_OVERLAY);
  Tap(**target);
  return true;
}

bool Player::AnswerPopup() {
  // The wheel's button stays pressable when there is nothing left to win.
  if (PlayerPrefsManager::GetInt(PlayerPrefKeys::FREE_SPIN_COUNT) > 0 && Tap("spinButton")) return true;
  if (FollowTutorial()) return true;
  return std::ranges::any_of(POPUP_ANSWERS, [this](std::string_view name) { return Tap(name); });
}

// Nothing familiar is on the screen, so it is time to try what there is, one thing after another.
bool Player::Fidget() {
  if (!IsInterrupted() && !IsBoardInPlay() && Tap("homeButton")) return true;
  const std::vector<Node*> nodes = PressableNodes();
  if (nodes.empty()) {
    _game.Tap({0, 0});
  } else {
    Tap(*nodes[_fidgets++ % nodes.size()]);
  }
  return true;
}

bool Player::Tap(std::string_view path) {
  const auto point = PressPoint(path);
  if (point) _game.Tap(*point);
  return point.has_value();
}

void Player::Tap(const Node& node) { _game.Tap(PressPoint(node).value()); }

}  // namespace loramel
