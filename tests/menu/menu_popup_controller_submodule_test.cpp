/*
 * Checks the order, conditions and end of the menu's popup series with fake popups. A fake is due
 * while its type is in the due set; opening it notes the type and keeps the callback that closes
 * it, which the test calls to let the series go on. The menu state and the count of series ends
 * show whether the queue has finished.
 */
#include "menu/popup_queue/menu_popup_controller_submodule.h"

#include "core/modules/submodule_holder.h"
#include "core/popups/popup_manager.h"
#include "core/remote/remote_config_manager.h"
#include "menu/menu_state_handler.h"
#include "support/economy_fixture.h"

namespace loramel {
namespace {

using enum PushPopupType;
using Types = std::vector<PushPopupType>;

class MenuPopupQueueTest : public EconomyFixture {
 protected:
  // The members are built before this body runs, so the queue already exists when PopupManager is
  // registered.
  MenuPopupQueueTest() { RegisterService<PopupManager>(); }

  PushPopup Fake(PushPopupType type, std::optional<PushPopupType> rival = std::nullopt) {
    const auto open = [this, type](Action onClosed) {
      opened.push_back(type);
      close = std::move(onClosed);
    };
    // Whether it is due is looked up at each call, so a test can change the set while the series
    // runs.
    return {type, [this, type](PushPopupLocation) { return due.contains(type); }, open, rival};
  }
  // Needs an open popup, since opening one is what sets close. The wait gives the next popup time
  // to open.
  void CloseAndWait() {
    close();
    Wait(0.4f);
  }

  std::set<PushPopupType> due;
  Types opened;
  Action close;
  int seriesEnds = 0;
  // Stands before submodules, as the queue is given this state and must not outlive it.
  MenuStateHandler state{[](const MenuSwitches&) {}};
  SubmoduleHolder submodules;
  MenuPopupControllerSubmodule& queue = submodules.AddSubmodule<MenuPopupControllerSubmodule>(
      MenuPopupControllerSubmoduleProperties{state,
                                             {Fake(VERSUS_EVENT), Fake(DAILY_WORD_MASTER, DAILY_TASK),
                                              Fake(DAILY_TASK, DAILY_WORD_MASTER), Fake(SPINWHEEL)},
                                             [this] { ++seriesEnds; }});
};

TEST_F(MenuPopupQueueTest, OpensOneAtATimeInOrderAndSkipsWhatIsNoLongerDue) {
  // The session start has its own order: the spin wheel opens first though it is last in the list.
  // Of the two rivals only one opens, and the versus event, due at the start but not at its turn,
  // is passed over.
  due = {VERSUS_EVENT, DAILY_WORD_MASTER, DAILY_TASK, SPINWHEEL};
  queue.SetSessionStartPopupActionQueue();
  Wait(2);
  EXPECT_EQ(opened, Types{SPINWHEEL});

  due.erase(VERSUS_EVENT);
  CloseAndWait();
  EXPECT_EQ(state.GetMenuState(), MenuState::POPUP);
  CloseAndWait();
  Wait(0.4f);
  EXPECT_EQ(opened, (Types{SPINWHEEL, DAILY_TASK}));
  EXPECT_EQ(state.GetMenuState(), MenuState::IDLE);
  EXPECT_EQ(seriesEnds, 1);
}

TEST_F(MenuPopupQueueTest, AFeatureThatOpensAtThisLevelIsOfferedOnce) {
  PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, Remote(RC::spinwheel_parameter)->Int("starting_level"));
  due = {SPINWHEEL};
  queue.SetLevelEndPopupActionQueue();
  // Unlike the session start, a level end only fills the queue; this call sets it going.
  queue.BeginPopupSequence();
  Wait(1);
  CloseAndWait();
  EXPECT_EQ(opened, Types{SPINWHEEL});
  EXPECT_EQ(state.GetMenuState(), MenuState::IDLE);
}

TEST_F(MenuPopupQueueTest, ComingHomeTwiceMakesOneRunThatWaitsForTheHomePage) {
  due = {DAILY_TASK};
  queue.transitionAllowed = true;
  queue.SetMenuPageType(MenuPageType::SHOP);
  // Asked for twice and held back by the shop page; a second run would open the task again or
  // raise seriesEnds to 2.
  queue.SetMenuBackTransitionPopupActionQueue(0);
  queue.SetMenuBackTransitionPopupActionQueue(0);
  Wait(1);
  EXPECT_EQ(opened, Types{});

  queue.SetMenuPageType(MenuPageType::HOME);
  Wait(1);
  CloseAndWait();
  EXPECT_EQ(opened, Types{DAILY_TASK});
  EXPECT_EQ(seriesEnds, 1);
}

TEST_F(MenuPopupQueueTest, LeavingTheMenuDropsTheRest) {
  due = {SPINWHEEL, VERSUS_EVENT};
  queue.SetSessionStartPopupActionQueue();
  Wait(1);
  state.ChangeMenuState(MenuState::LEVEL_ENTER);
  submodules.ResetAllSubmodules();
  // The popup closes only after the reset, and its late callback must neither open the versus
  // event nor set the state back to idle.
  CloseAndWait();
  EXPECT_EQ(opened, Types{SPINWHEEL});
  EXPECT_EQ(state.GetMenuState(), MenuState::LEVEL_ENTER);
}

}  // namespace
}  // namespace loramel
