/*
 * Walks the popups that may come between the start of a level and play, using fake popups that
 * note their name when shown. StartLevel changes the game state and fills the queue, Wait lets it
 * run, and the stored close callback stands for the player closing the popup. The heard string
 * then gives the order of popups and play.
 */
#include <gmock/gmock.h>

#include "core/modules/submodule_holder.h"
#include "level/start_queue/game_popup_controller_submodule.h"
#include "support/economy_fixture.h"

namespace loramel {
namespace {

class LevelStartQueue : public EconomyFixture, protected BaseStateHandler {
 protected:
  LevelStartQueue() {
    // The remote value is set before the fetch completes.
    SetRemote(RC::rate_us_levels, "1");
    CompleteFetch();
  }
  void HandleStateChange() override {}

  LevelStartPopup Offer(std::string name) {
    // Availability is looked up at the moment of asking, so a test can withdraw a popup after the
    // queue was filled.
    return {[this, name] { return available.contains(name); },
            [this, name](Action onClose) {
              heard += name + ' ';
              close = std::move(onClose);
            }};
  }
  void StartLevel() {
    ChangeGameState(GameState::LEVEL_START);
    queue.SetLevelStartPopupActionQueue();
  }

  std::set<std::string> available{"rate", "weekend", "gift"};
  std::string heard;
  Action close;
  // Declared after the fields that its callbacks use, so those outlive it.
  SubmoduleHolder module;
  GamePopupControllerSubmodule& queue = module.AddSubmodule<GamePopupControllerSubmodule>(
      GamePopupControllerSubmoduleProperties{[this](LevelEvent event) {
                                               return event == LevelEvent::RATEUS ? std::optional(Offer("rate"))
                                                                                  : std::nullopt;
                                             },
                                             [this](bool) {
                                               return std::vector{Offer("weekend"), Offer("gift")};
                                             },
                                             [this] { heard += "play "; }},
      static_cast<BaseStateHandler&>(*this));
};

TEST_F(LevelStartQueue, OnePopupComesBeforeALevelAndTheScheduledOneOnlyOnce) {
  // The first visit shows rate, the popup tied to a level event, and the second shows weekend,
  // although rate is still available. Gift stays unheard, as one popup a level is the limit.
  for (int visit = 0; visit < 2; ++visit) {
    StartLevel();
    Wait(5);
    EXPECT_EQ(CurrentState(), GameState::POPUP);
    close();
    Wait(0.3f);
    EXPECT_EQ(CurrentState(), GameState::IDLE);
  }
  EXPECT_EQ(heard, "rate play weekend play ");
}

TEST_F(LevelStartQueue, APopupThatLapsesIsNotReplaced) {
  StartLevel();
  // The queue has already picked rate, and once it lapses play starts without trying weekend or
  // gift.
  available.erase("rate");
  Wait(0.3f);
  EXPECT_EQ(heard, "play ");
}

TEST_F(LevelStartQueue, APopupThatClosesAfterTheLevelWasLeftStartsNothing) {
  StartLevel();
  Wait(1);
  // The reset stands for leaving the level while the popup is open. Its close callback still
  // exists, but calling it must not start play.
  module.ResetAllSubmodules();
  close();
  Wait(1);
  EXPECT_EQ(heard, "rate ");
}

}  // namespace
}  // namespace loramel
