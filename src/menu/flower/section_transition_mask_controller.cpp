/*
 * Plays one timeline from the constructor: the iris closes, the sparkle twinkles, the iris opens,
 * and the node is destroyed. The callbacks in `_properties` are handed out along the way. A tap
 * takes a shorter path, which runs the callbacks that are left and destroys the node at once. Both
 * paths empty a callback's slot as they use it, and that shared state keeps a late tap from
 * repeating a step.
 */
#include "menu/flower/section_transition_mask_controller.h"

#include "core/services/event_bus.h"
#include "engine/scene/scene.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float OPEN_SCALE = 5;
constexpr float IRIS_SECONDS = 0.75f;

constexpr Vec2 MAX_SPARKLE_SIZE{62, 62};
constexpr float SPARKLE_GROW_SECONDS = 0.3f;
constexpr float SPARKLE_HOLD_SECONDS = 0.35f;
constexpr float SPARKLE_SHRINK_SECONDS = 0.2f;

// Counted from the start of the timeline: closing takes 0.75 s and the twinkle 0.85 s, so opening
// starts at 1.6 s and this falls 0.25 s into it.
constexpr float PLAY_AREA_AT = 1.85f;
constexpr float PLAY_AREA_INTERVAL = 0.8f;
constexpr float SKIPPED_PLAY_AREA_INTERVAL = 0.25f;
constexpr float TEXT_FADE_SECONDS = 0.5f;

void RunOnce(Action& step) { Invoke(std::exchange(step, nullptr)); }

}  // namespace

SectionTransitionMaskController::SectionTransitionMaskController(Node& node, SectionTransitionProperties properties)
    : Component(node), _view(node), _properties(std::move(properties)) {
  // Wide open, the iris just clears the window's corners.
  _view.iris->SetSize(Vec2(glm::length(Scene::Get().WindowSize()) / OPEN_SCALE));
  // A window of 600 by 800 has a diagonal of 1000, so the iris is 200 across and reaches 1000 at
  // scale 5.
  _view.iris->SetScale(OPEN_SCALE);
  _view.tapToSkipButton->onClick.Subscribe(*this, [this] { OnTapToSkipButtonClick(); });
  Sequence(*this)
      .Append(_view.iris->ScaleTo(0, IRIS_SECONDS).With(Ease::LINEAR))
      .Call([this] { RunOnce(_properties.OnMaskClosedAction); })
      .Call([] { Fire<SectionTransitionSoundEvent>(); })
      .Append(Twinkle())
      .Call([this] { RunOnce(_properties.OnMaskOpenStartAction); })
      .Append(_view.iris->ScaleTo(OPEN_SCALE, IRIS_SECONDS).With(Ease::IN_QUART))
      .CallAt(PLAY_AREA_AT, [this] { RunPlayAreaStep(PLAY_AREA_INTERVAL, /*tapToSkip=*/false); })
      .OnComplete([this] { GetNode().Destroy(); });
}

Sequence SectionTransitionMaskController::Twinkle() const {
  const Sequence twinkle = Sequence(*this)
                               .Append(_view.sparkle->Resize(MAX_SPARKLE_SIZE, SPARKLE_GROW_SECONDS))
                               .Wait(SPARKLE_HOLD_SECONDS)
                               .Append(_view.sparkle->Resize(Vec2(0), SPARKLE_SHRINK_SECONDS));
  // Inserted at 0 once the resizes are in, so that Duration() already covers them and the turn
  // lasts the whole 0.85 s.
  return twinkle.Insert(0, _view.sparkle->RotateBy(-360, twinkle.Duration()).With(Ease::LINEAR));
}

void SectionTransitionMaskController::OnTapToSkipButtonClick() {
  RunOnce(_properties.OnMaskClosedAction);
  RunOnce(_properties.OnMaskOpenStartAction);
  RunPlayAreaStep(SKIPPED_PLAY_AREA_INTERVAL, /*tapToSkip=*/true);
  GetNode().Destroy();
}

void SectionTransitionMaskController::RunPlayAreaStep(float interval, bool tapToSkip) {
  Invoke(std::exchange(_properties.OnPlayButtonAreaVisible, nullptr), interval, tapToSkip);
  _view.tapToSkipText->Fade(0, TEXT_FADE_SECONDS);
}

}  // namespace loramel
