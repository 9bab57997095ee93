/*
 * Stops the game's time and fades a card in over it, and undoes both when the card goes. `Close`
 * fades out, destroys the node and then gives the answer.
 */
#include "platform/cards/overlay.h"

#include "core/ui/devad_button.h"
#include "engine/base/time.h"

namespace loramel {
namespace {

constexpr float OPEN_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.15f;
constexpr float SMALL_SCALE = 0.8f;

}  // namespace

Overlay::Overlay(Node& node, Action onDismissed) : Component(node), _frame(node), _onDismissed(std::move(onDismissed)) {
  const Handle<DevadButton> closeButton = _frame.Bind("closeButton");
  closeButton->AddListener(*this, [this] { Close(_onDismissed); });

  Time::SetScale(0);
  CoverTheGame();
  _frame.group->SetAlpha(0);
  _frame.group->Fade(1, FADE_SECONDS).Unscaled();
  _frame.dialog->SetScale(SMALL_SCALE);
  _frame.dialog->ScaleTo(1, OPEN_SECONDS).With(Ease::OUT_BACK).Unscaled();
}

void Overlay::Close(Action answer) {
  // Another click during the fade would otherwise destroy the node and answer twice.
  if (std::exchange(_isClosing, true)) return;
  _frame.group->SetInteractable(false);
  // A fade-in that is still running would work against the fade-out.
  _frame.group->KillTweens();
  _frame.group->Fade(0, FADE_SECONDS).Unscaled().OnComplete([this, answer] {
    GetNode().Destroy();
    Invoke(answer);
  });
}

// A card whose backdrop hides the game wholly keeps it.
void Overlay::CoverTheGame() {
  _cover.emplace();
  const bool isSeeThrough = _frame.dimming->GetColor().a < 1;
  // Two translucent backdrops would darken the game twice.
  if (_cover->IsDimmedAlready() && isSeeThrough) _frame.dimming->SetAlpha(0);
}

// The card still counts itself among its parent's overlays here, so a count of one means that it
// is the last.
void Overlay::OnDestroy() {
  _cover.reset();
  // One card can come up over another, and the game waits for both.
  if (GetNode().Parent()->GetInSubtree<Overlay>().size() == 1) Time::SetScale(1);
}

}  // namespace loramel
