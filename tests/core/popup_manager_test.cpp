/*
 * Drives the popup manager with four small popups and follows them through opening, closing,
 * reopening, prewarming and reloads. OpenPopup shows a popup and may take a callback for its
 * close, taps and direct calls close it, and Wait lets the animations run. A close shows at once
 * in what the manager reports, while the callback and the popup's destruction come after the
 * closing animation, so many tests look both before and after a wait.
 */
#include "payloads/feedback.h"
#include "support/popup_fixture.h"

namespace loramel {
namespace {

struct NoteProperties : PopupProperties {
  std::string note;
};

class NotePopup : public Popup<IPopupView, NoteProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "NotePopup", .closeOnFadePanelClick = true};
  using Popup::Popup;

  // Gathers the calls in order. Initialize should appear once per popup, and the note once per
  // opening.
  std::string log;

 private:
  void Initialize() override { log += "initialize "; }
  void Open() override { log += _properties.note + " "; }
  void OnOpeningAnimationComplete() override { log += "opened "; }
};

// Does not ask to be closed by the fade panel, so a tap beside it must leave it open.
struct StubbornPopup : Popup<IPopupView> {
  static constexpr PopupDescription DESCRIPTION{.className = "StubbornPopup"};
  using Popup::Popup;
};

struct TipPanel : Popup<IPopupView> {
  static constexpr PopupDescription DESCRIPTION{.className = "TipPanel", .popupType = PopupType::TUTORIAL};
  using Popup::Popup;
};

// Stays on screen while a reload clears the other popups.
struct CoverPanel : Popup<IPopupView> {
  static constexpr PopupDescription DESCRIPTION{
      .className = "CoverPanel", .popupType = PopupType::PANEL, .coversReload = true};
  using Popup::Popup;
};

class PopupManagerTest : public PopupFixture {
 protected:
  // A point that hits the fade panel and not the dialog.
  static constexpr Vec2 BESIDE_THE_DIALOG{0, 900};

  PopupManagerTest() {
    for (const char* name : {"NotePopup", "StubbornPopup", "TipPanel", "CoverPanel"}) {
      // A popup is built from the template named after its class, here
      // "Popups/NotePopup/NotePopup", so each needs one before it can open.
      engine.templates.Define(fmt::format("Popups/{0}/{0}", name), "use: Shared/Dialog");
    }
  }

  bool IsDimmed() const { return popups.Holder().fadePanelImage->IsRunning(); }

  // Being in the draw order is not enough: a node may be listed there and still be invisible
  // through its own or an inherited alpha of zero.
  bool IsDrawn(const Node& node) {
    return std::ranges::any_of(engine.scene.CollectDrawOrder().Items(), [&](const DrawItem& item) {
      return item.node->IsUnder(node) && item.alpha * item.graphic->Alpha() > 0;
    });
  }

  int closes = 0;
  const Action countClose = [this] { ++closes; };
};

TEST_F(PopupManagerTest, ADialogIsLockedWhileItOpensAndIsDestroyedOnceClosed) {
  const auto& closeSounds = Record<PopupCloseSoundEvent>();
  OpenPopup<NotePopup>({.note = "hello"}, countClose);
  const Handle<NotePopup> popup = popups.GetPopup<NotePopup>();
  // The opening animation is still running, so this tap must do nothing.
  Tap("closeButton");
  EXPECT_TRUE(popups.IsAnyPopupOpened());
  EXPECT_TRUE(IsDimmed());

  Wait(0.3f);
  EXPECT_EQ(popup->log, "initialize hello opened ");
  Tap("closeButton");
  // The manager has let go of the dialog and the dimming has ended, but the closing animation
  // still runs, so the opener has not been told yet.
  EXPECT_FALSE(popups.IsAnyPopupOpened());
  EXPECT_FALSE(IsDimmed());
  EXPECT_EQ(closes, 0);

  Wait(0.1f);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(closeSounds.size(), 1u);
  // The handle turns empty once the popup is destroyed, where a plain reference would dangle.
  EXPECT_FALSE(popup);
}

TEST_F(PopupManagerTest, ReopeningAClosingDialogKeepsItAndStillTellsItsFirstOpener) {
  OpenPopup<NotePopup>({.note = "first"}, countClose);
  popups.ClosePopup<NotePopup>();
  // Comes before the closing animation ends, so the same popup opens again: one "initialize", two
  // notes and one "opened", as the first opening was cut short.
  OpenPopup<NotePopup>({.note = "second"});
  Wait(1);

  ASSERT_TRUE(popups.IsPopupOpened<NotePopup>());
  EXPECT_EQ(popups.GetPopup<NotePopup>()->log, "initialize first second opened ");
  // The first opener hears of its close although the popup went on. The second gave no callback.
  EXPECT_EQ(closes, 1);
}

TEST_F(PopupManagerTest, OnCloseMayOpenTheSamePopupAgain) {
  // The callback runs while the manager is still finishing the close, and opening the same type
  // there must give a popup that lasts. Only the second one counts its close.
  OpenPopup<TipPanel>({}, [this] { OpenPopup<TipPanel>({}, countClose); });
  popups.CloseTutorialPanel();
  Wait(0.1f);
  EXPECT_TRUE(popups.IsPopupOpened<TipPanel>());

  popups.CloseTutorialPanel();
  Wait(0.1f);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(popups.GetPopup<TipPanel>(), nullptr);
  EXPECT_FALSE(popups.IsAnyPopupOpened());
}

TEST_F(PopupManagerTest, APopupOpenedTwiceLeavesNothingOnTheStack) {
  OpenPopup<NotePopup>();
  OpenPopup<NotePopup>({}, countClose);
  popups.ClosePopup<NotePopup>();
  // Right after the close a popup still counts as open because of the second opening. Once the
  // close has finished, nothing may remain.
  EXPECT_TRUE(popups.IsAnyPopupOpened());
  Wait(0.2f);
  EXPECT_FALSE(popups.IsAnyPopupOpened());
  EXPECT_EQ(closes, 1);
}

TEST_F(PopupManagerTest, TheFadePanelClosesOnlyAWillingTopDialogAndNotAtOnce) {
  OpenPopup<NotePopup>();
  // Too soon after opening, so the dialog ignores it.
  Tap(BESIDE_THE_DIALOG);
  Wait(0.5f);
  OpenPopup<StubbornPopup>();
  // The top popup alone decides about a tap: it is unwilling, and the willing dialog beneath must
  // not close in its place. The call after it closes tutorials only, so it changes nothing either.
  Tap(BESIDE_THE_DIALOG);
  popups.CloseTutorialPanel();
  EXPECT_EQ(popups.TopPopup(), popups.GetPopup<StubbornPopup>());

  popups.ClosePopup<StubbornPopup>(true);
  EXPECT_TRUE(popups.IsAnyPopupOpened());
  // The first dialog is on top again and has long finished opening, so now the tap closes it at
  // once.
  Tap(BESIDE_THE_DIALOG);
  EXPECT_FALSE(popups.IsAnyPopupOpened());
  EXPECT_FALSE(IsDimmed());
}

TEST_F(PopupManagerTest, APrewarmedPopupWaitsUnseenAndIsInitializedOnce) {
  popups.Prewarm<NotePopup>();
  EXPECT_FALSE(popups.IsAnyPopupOpened());
  // The waiting popup has to survive a scene load, and until it is opened it does not count as
  // open.
  LoadMainScene();
  EXPECT_FALSE(popups.IsPopupOpened<NotePopup>());

  OpenPopup<NotePopup>({.note = "warm"});
  Wait(2);
  EXPECT_TRUE(popups.IsPopupOpened<NotePopup>());
  // Opening uses the prewarmed popup, so "initialize" appears once.
  EXPECT_EQ(popups.GetPopup<NotePopup>()->log, "initialize warm opened ");
  EXPECT_TRUE(popups.GetPopup<NotePopup>()->GetNode().IsUnder(*popups.Holder().popupHolderWithSafeArea));
}

TEST_F(PopupManagerTest, AReloadLeavesOnlyItsCoverOnScreen) {
  OpenPopup<NotePopup>({}, countClose);
  OpenPopup<CoverPanel>();
  popups.ClearPopupList();

  EXPECT_FALSE(Stage().Find("NotePopup"));
  // The cover's node stays on the stage, but the manager no longer knows it. The dialog is gone
  // without its opener being told.
  EXPECT_TRUE(Stage().Find("CoverPanel"));
  EXPECT_EQ(popups.GetPopup<CoverPanel>(), nullptr);
  EXPECT_EQ(closes, 0);
}

// A wait screen or a card over a dialog stands in its place, over the fade panel's one dimming.
TEST_F(PopupManagerTest, ACoverHidesTheDialogsAndDimsOnlyAGameThatIsNotDimmed) {
  {
    // The first cover finds the game undimmed and the second finds the first one's dimming. When
    // both are gone, a new cover starts afresh.
    const DialogCover first;
    const DialogCover second;
    EXPECT_FALSE(first.IsDimmedAlready());
    EXPECT_TRUE(second.IsDimmedAlready());
  }
  EXPECT_FALSE(DialogCover().IsDimmedAlready());

  OpenPopup<NotePopup>();
  Wait(0.3f);
  const Node& dialog = popups.GetPopup<NotePopup>()->GetNode();
  // Held in an optional so that the cover can end in the middle of the test.
  auto cover = std::make_optional<DialogCover>();
  EXPECT_TRUE(cover->IsDimmedAlready());
  EXPECT_FALSE(IsDrawn(dialog));
  LoadMainScene();
  // The cover outlasts the scene load and also hides a dialog that opens while it is up.
  OpenPopup<StubbornPopup>();
  EXPECT_FALSE(IsDrawn(popups.GetPopup<StubbornPopup>()->GetNode()));

  cover.reset();
  EXPECT_TRUE(IsDrawn(popups.GetPopup<StubbornPopup>()->GetNode()));
  // The fade panel's dimming belongs to the open dialog, so it stays when the cover goes.
  EXPECT_TRUE(IsDimmed());
}

}  // namespace
}  // namespace loramel
