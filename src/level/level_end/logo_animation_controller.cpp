/*
 * Plays the finished board's logo on one sequence whose steps are timed from its start: the screen
 * dims as the logo pops in, a tap to skip becomes possible, the logo shrinks away and the callback
 * follows. The sequence leaves the node standing at its end, so either DisposeForMenuLoad or a
 * skipping tap destroys it. PlaceTapToSkipBelowBoard is separate from that timeline and gives the
 * same tap-to-skip service the places where its text may stand.
 */
#include "level/level_end/logo_animation_controller.h"

#include "core/services/event_bus.h"
#include "engine/templates/template_library.h"
#include "payloads/feedback.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

namespace loramel {
namespace {

constexpr float FADE_ALPHA = 0.75f;
// Between the invitation to skip and a button beside it.
constexpr float BUTTON_GAP_MARGIN = 12;

// From the start, in seconds.
constexpr float APPEAR_AT = 0.5f;
constexpr float SKIPPABLE_AT = 0.6f;
constexpr float LEAVE_AT = 1.3f;
// The logo has shrunk away by 1.6, but the dimming lifts until 1.3 + 0.7 = 2.0, so the callback
// runs during its last 0.2 seconds.
constexpr float CALLBACK_AT = 1.8f;

constexpr float POP_SECONDS = 0.3f;
constexpr float DIM_SECONDS = 0.1f;
constexpr float UNDIM_SECONDS = 0.7f;

}  // namespace

// The strip between the finished board and the buttons' tops, and the gap in the row of buttons that holds its middle.
void PlaceTapToSkipBelowBoard(const Node& boardGroup, const Node& buttons) {
  std::vector<Rect> row;
  for (const Node* button : buttons.Children()) {
    if (button->IsActiveInHierarchy()) row.push_back(button->WorldBounds());
  }
  // Without an active button there is no top edge to measure, and the maximum below needs at least
  // one element.
  if (row.empty()) return;
  const Rect board = boardGroup.WorldBounds();
  const float buttonsTop = std::ranges::max(row, {}, [](const Rect& button) { return button.max.y; }).max.y;
  std::vector<Rect> rooms{{{board.min.x, buttonsTop}, {board.max.x, board.min.y}}};

  const float middle = board.Center().x;
  // Once sorted by left edge, entries next to each other in the vector bound one gap on the
  // screen.
  std::ranges::sort(row, {}, [](const Rect& button) { return button.min.x; });
  for (size_t i = 1; i < row.size(); ++i) {
    const Rect& left = row[i - 1];
    const Rect& right = row[i];
    // With a left button ending at 300, a right one starting at 420 and the middle at 360, 312 <=
    // 360 <= 408 holds and the room spans 312 to 408. A middle at 305 would be too near the left
    // button.
    if (left.max.x + BUTTON_GAP_MARGIN <= middle && middle <= right.min.x - BUTTON_GAP_MARGIN) {
      rooms.push_back({{left.max.x + BUTTON_GAP_MARGIN, std::max(left.min.y, right.min.y)},
                       {right.min.x - BUTTON_GAP_MARGIN, std::min(left.max.y, right.max.y)}});
    }
  }
  Service<LevelEndTapToSkipService>().SetTextRooms(std::move(rooms));
}

LogoAnimationController& LogoAnimationController::Play(Node& parent, Action callback, Action tapToSkipAction) {
  // Instantiating runs the constructor, so the service's cycle has begun before the sequence can
  // arm the tap.
  auto& logo = Instantiate<LogoAnimationController>("Level/LevelEnd/Logo", parent);
  logo.Animate(std::move(callback), std::move(tapToSkipAction));
  return logo;
}

LogoAnimationController::LogoAnimationController(Node& node) : Component(node), _view(node) {
  Service<LevelEndTapToSkipService>().BeginCycle();
}

void LogoAnimationController::DisposeForMenuLoad() { GetNode().Destroy(); }

void LogoAnimationController::Animate(Action callback, Action tapToSkipAction) {
  Node& logo = *_view.logoHolderRectTransform;
  Sequence(*this)
      .CallAt(APPEAR_AT,
              [this] {
                Fire<LevelEndLogoAppearSoundEvent>();
                _view.flowerParticleSystem->Play();
              })
      .Insert(APPEAR_AT, logo.ScaleTo(1, POP_SECONDS).With(Ease::OUT_BACK))
      .Insert(APPEAR_AT, _view.fadeImage->Fade(FADE_ALPHA, DIM_SECONDS))
      .CallAt(SKIPPABLE_AT, [this, tapToSkipAction] { AllowTapToSkip(tapToSkipAction); })
      .Insert(LEAVE_AT, logo.ScaleTo(0, POP_SECONDS).With(Ease::IN_BACK))
      .CallAt(LEAVE_AT + POP_SECONDS, [this] { _view.flowerParticleSystem->StopAndClear(); })
      .Insert(LEAVE_AT, _view.fadeImage->Fade(0, UNDIM_SECONDS))
      .CallAt(CALLBACK_AT, std::move(callback));
}

void LogoAnimationController::AllowTapToSkip(Action tapToSkipAction) {
  Service<LevelEndTapToSkipService>().Arm(*this, [this, tapToSkipAction = std::move(tapToSkipAction)] {
    GetNode().Destroy();
    tapToSkipAction();
  });
}

}  // namespace loramel
