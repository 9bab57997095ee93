/*
 * Moves the menu between hidden and shown by sliding the side columns, the top row and the bottom
 * bar and by fading canvas groups. `BringButtonsIn` and `TakeButtonsOut` build the shared
 * movements, and `BeginTransition` keeps the running sequence in `_transition`, where the next
 * transition or a skip can reach it. After a level the calls run in stages: `PrepareForLevelEnd`,
 * then the flower's fade, then `AnimateUIElementsIn`. The event buttons' particles are turned off
 * as an exit starts and come back only when an entry has completed.
 */
#include "menu/transitions/menu_transition_animations.h"

#include <fmt/format.h>

#include "core/localization/devad_localization.h"
#include "core/services/service_locator.h"
#include "engine/base/random.h"
#include "engine/templates/template_library.h"
#include "menu/header/menu_ui_holder.h"
#include "menu/menu_component_holder.h"
#include "platform/ab_switches.h"
#include "widgets/messages/ribbon_script.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

namespace loramel {
namespace {

constexpr float FADE_IN_SECONDS = 0.5f;
constexpr float MOVE_SECONDS = 0.25f;
constexpr float COLUMN_IN_SECONDS = 0.2f;

constexpr float COLUMN_TRAVEL = 268;
constexpr float BOTTOM_BAR_CLEARANCE = 50;
constexpr float TOP_ROW_ENTRY_Y = 230;
constexpr float TOP_ROW_HIDDEN_Y = 430;
// The vertical board's screen has its header this much higher, and the settings button must not jump between the two.
constexpr float VERTICAL_LAYOUT_TOP_ROW_Y = 25;

constexpr int RIBBON_TEXT_COUNT = 4;
constexpr float RIBBON_SECONDS = 1;

CanvasGroup& GroupOf(Node& node) { return node.GetOrAdd<CanvasGroup>(); }

float TopRowY() { return BoardOrientationABManager::IsVerticalLayout() ? VERTICAL_LAYOUT_TOP_ROW_Y : 0; }

// The invitation to skip belongs to the level's end, the flower and the ribbon: none of the menu's buttons may come
// in over it, or it shows as a ghost under the play button as that pops.
void DismissTapToSkipText(bool instant) {
  if (auto* tapToSkip = FindService<LevelEndTapToSkipService>()) tapToSkip->DismissText(instant);
}

}  // namespace

// The inset is read once, from the left column's position, so this must be constructed while that
// column is at rest. The right column uses the same value with its sign turned.
MenuTransitionAnimations::MenuTransitionAnimations(const MenuComponentHolder& components, const MenuUIHolder& ui)
    : _components(components), _ui(ui), _columnInset(ui.leftButtonHolder->Position().x) {}

// Hiding everything first gives the entry the same starting point whatever ran before. That also
// hides the settings button and the top row, which this entry does not animate, so both are put
// back at once.
void MenuTransitionAnimations::AnimateMenuTransitionIn(Action onComplete) {
  HideMenuInstant();
  DismissTapToSkipText(/*instant=*/true);
  GroupOf(_ui.settingsButton->GetNode()).SetAlpha(1);
  _ui.topButtonHolder->SetY(TopRowY());
  BeginTransition()
      .Append(_components.mainCanvasGroup->Fade(1, FADE_IN_SECONDS))
      .Join(_components.flowerHolderCanvasGroup->Fade(1, FADE_IN_SECONDS))
      .Join(BringButtonsIn())
      .OnComplete([this, onComplete] {
        Invoke(onComplete);
        SetParticlesAllowed(true);
      });
}

void MenuTransitionAnimations::AnimateMenuTransitionOut(Action onComplete) {
  // The flower's fade runs outside `_transition`, so `BeginTransition` would not stop it, and it
  // would work against the fade-out on the same canvas group.
  _flowerFade.Kill();
  SetParticlesAllowed(false);
  BeginTransition()
      .Append(_components.mainCanvasGroup->Fade(0, MOVE_SECONDS))
      .Join(_components.flowerHolderCanvasGroup->Fade(0, MOVE_SECONDS))
      .Join(TakeButtonsOut())
      .OnComplete([this, onComplete] {
        // The exit leaves the settings button and the top row alone; this hides them too, before
        // the callback runs.
        HideMenuInstant();
        Invoke(onComplete);
      });
}

void MenuTransitionAnimations::HideMenuInstant() {
  _transition.Kill();
  // Completing the exit at once puts the buttons exactly where the animated exit leaves them, so
  // the hidden positions are defined in one place.
  TakeButtonsOut().Complete();
  _components.mainCanvasGroup->SetAlpha(0);
  _components.flowerHolderCanvasGroup->SetAlpha(0);
  GroupOf(_ui.settingsButton->GetNode()).SetAlpha(0);
  _ui.topButtonHolder->SetY(TOP_ROW_HIDDEN_Y);
  SetParticlesAllowed(false);
}

// Makes the main group visible again while the play button and the level progress stay at scale 0.
// The play button's animations are killed first, since a running one could overwrite that scale.
void MenuTransitionAnimations::PrepareForLevelEnd() {
  _components.mainCanvasGroup->SetAlpha(1);
  _ui.playButton->KillAnimations();
  _ui.playButton->holderRectTransform->SetScale(0);
  _ui.levelProgressHolder->SetScale(0);
}

void MenuTransitionAnimations::AnimateLevelEndFlowerTransition() {
  _components.flowerHolderCanvasGroup->SetAlpha(0);
  // Kept apart from `_transition`, so that `AnimateUIElementsIn` can begin its own sequence
  // without cutting this fade short.
  _flowerFade = _components.flowerHolderCanvasGroup->Fade(1, FADE_IN_SECONDS);
}

void MenuTransitionAnimations::AnimateUIElementsIn(Action onComplete, bool tapToSkipAnim) {
  // Without the skip the buttons start at 0.5 seconds and have arrived by 0.75; with it they start
  // at once.
  const float start = tapToSkipAnim ? 0 : FADE_IN_SECONDS;
  // It fades while the buttons wait, and is gone at once when they come early.
  DismissTapToSkipText(/*instant=*/start == 0);
  // Brings the row from its hidden 430 to 230 before it slides down to 0, or to 25 in the vertical
  // layout.
  _ui.topButtonHolder->SetY(TOP_ROW_ENTRY_Y);
  BeginTransition()
      .CallAt(start, [] { DismissTapToSkipText(/*instant=*/true); })
      .Insert(start, BringButtonsIn())
      .Join(GroupOf(_ui.settingsButton->GetNode()).Fade(1, MOVE_SECONDS))
      .Join(_ui.topButtonHolder->MoveY(TopRowY(), MOVE_SECONDS).With(Ease::OUT_BACK))
      .OnComplete([this, onComplete] {
        Invoke(onComplete);
        SetParticlesAllowed(true);
        for (const auto& button : _ui.eventButtons) button->AppearButton();
      });
}

void MenuTransitionAnimations::ShowLevelEndRibbon() {
  int index = Random::Range(0, RIBBON_TEXT_COUNT);
  // A repeat moves on to the next text and wraps at the end: 3 drawn after 3 gives (3 + 1) % 4 =
  // 0, which shows "menuRibbonText1". The initial -1 matches no draw, so the first ribbon is never
  // shifted.
  if (index == _lastShownRibbonTextIndex) index = (index + 1) % RIBBON_TEXT_COUNT;
  _lastShownRibbonTextIndex = index;
  _activeRibbon = Instantiate<RibbonScript>("Widgets/Ribbon", *_components.ribbonHolder);
  _activeRibbon->ShowRibbon(
      {.text = Localize(fmt::format("menuRibbonText{}", index + 1)), .onScreenTimeInSeconds = RIBBON_SECONDS});
}

void MenuTransitionAnimations::SkipActiveRibbon() {
  if (_activeRibbon) _activeRibbon->SkipToEnd();
}

Sequence MenuTransitionAnimations::BeginTransition() {
  _transition.Kill();
  return _transition = Sequence(*this);
}

Tween MenuTransitionAnimations::BringButtonsIn() {
  Sequence entry = Sequence(*this)
                       .Join(_ui.leftButtonHolder->MoveX(_columnInset, COLUMN_IN_SECONDS).With(Ease::OUT_BACK))
                       .Join(_ui.rightButtonHolder->MoveX(-_columnInset, COLUMN_IN_SECONDS).With(Ease::OUT_BACK))
                       .Join(_components.bottomButtonHolder->MoveY(0, MOVE_SECONDS).With(Ease::OUT_BACK));
  for (Node* part : FadingParts()) entry.Join(GroupOf(*part).Fade(1, MOVE_SECONDS));
  return entry;
}

Tween MenuTransitionAnimations::TakeButtonsOut() {
  Node& bar = *_components.bottomButtonHolder;
  // With an inset of 40, the left column goes to 40 - 268 = -228 and the right one to 228.
  const float columnX = _columnInset - COLUMN_TRAVEL;
  Sequence exit = Sequence(*this)
                      .Join(_ui.leftButtonHolder->MoveX(columnX, MOVE_SECONDS).With(Ease::IN_BACK))
                      .Join(_ui.rightButtonHolder->MoveX(-columnX, MOVE_SECONDS).With(Ease::IN_BACK))
                      .Join(bar.MoveY(-BOTTOM_BAR_CLEARANCE - bar.Height(), MOVE_SECONDS).With(Ease::IN_BACK));
  // These parts fade as well as slide, so `BringButtonsIn` has to restore both alpha and position.
  for (Node* part : FadingParts()) exit.Join(GroupOf(*part).Fade(0, MOVE_SECONDS));
  return exit;
}

std::vector<Node*> MenuTransitionAnimations::FadingParts() const {
  return {_ui.leftButtonHolder.Get(), _ui.rightButtonHolder.Get(), &_ui.profileButton->GetNode(),
          &_ui.shopButton->GetNode()};
}

void MenuTransitionAnimations::SetParticlesAllowed(bool allowed) {
  for (const auto& button : _ui.eventButtons) button->SetParticleAllowed(allowed);
}

}  // namespace loramel
