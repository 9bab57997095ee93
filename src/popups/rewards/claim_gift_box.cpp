/*
 * Lays the box over a small gift and moves it from there to its landing place. The box is first
 * reset and given the gift's place, size and pictures; the jump is then one sequence of
 * overlapping tweens, set by the times below, that fires feedback events on its way. The opening
 * is a separate clip, started by the caller.
 */
#include "popups/rewards/claim_gift_box.h"

#include "core/services/event_bus.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr std::string_view OPENING_CLIP = "GiftBoxOpeningAnimation";

constexpr Vec2 FINAL_SIZE{800};
constexpr Vec2 CROUCH_SCALE{0.99f, 0.9f};
constexpr float TILT_DEGREES = -5;
constexpr float JUMP_HEIGHT = 500;
constexpr float HOP_HEIGHT = 50;

// The moments of the jump, in seconds from its start.
constexpr float CROUCH = 0.15f;
constexpr float GROW = 0.35f;
constexpr float TAKE_OFF = 0.5f;
constexpr float WHOOSH = 0.8f;
constexpr float FULL_SIZE = 1.05f;
constexpr float TOUCH_DOWN = 1.1f;
constexpr float HOP_END = 1.15f;
constexpr float LANDED = 1.2f;
constexpr float UPRIGHT = 1.3f;

// Hangs at the top, and is down in time for the hop.
Curve JumpCurve() {
  // The curve covers the 0.7 s from take-off to landing, so the touch-down at 1.1 s lies at (1.1 -
  // 0.5) / 0.7 = 0.86. It stays at 1 from there, while the hop plays.
  return Curve({{0, 0}, {0.45f, 0.5f, 0.8f}, {InverseLerp(TAKE_OFF, LANDED, TOUCH_DOWN), 1}, {1, 1}});
}

void CopyPicture(const Node& gift, Image& image) {
  // Parts are matched by node name. If the gift has no such part, the box keeps its picture.
  const Node* part = gift.Find(image.GetNode().Name());
  if (const Image* source = part ? part->Get<Image>() : nullptr) image.SetSprite(source->GetSprite());
}

}  // namespace

void ClaimGiftBox::TakePlaceOf(const Handle<Node>& gift) {
  // Undoes what an earlier opening, fade or jump has left behind.
  _view.clips->Play(OPENING_CLIP);
  _view.clips->Stop();
  _view.group->SetAlpha(1);
  GetNode().SetRotation(0);
  GetNode().SetScale(1);
  if (!gift) return;
  GetNode().SetWorldPosition(gift->WorldCenter());
  GetNode().SetSize(gift->Size());
  CopyPicture(*gift, *_view.box);
  CopyPicture(*gift, *_view.lid);
}

// Lasts 1.3 s, until the box is upright again, so the landing event comes 0.1 s before the end.
Tween ClaimGiftBox::JumpTo(Vec2 landing) {
  Node& box = GetNode();
  return Sequence(*this)
      .Insert(CROUCH, box.ScaleTo(CROUCH_SCALE, GROW - CROUCH))
      .CallAt(GROW, [] { Fire<GiftBoxAnimStartedEvent>(); })
      .Insert(GROW, box.Resize(FINAL_SIZE, FULL_SIZE - GROW).With(Ease::OUT_BACK))
      .Insert(GROW, box.ScaleTo(1, FULL_SIZE - GROW))
      .Insert(GROW, box.RotateTo(TILT_DEGREES, TOUCH_DOWN - GROW))
      .Insert(TAKE_OFF, box.Jump(landing, JUMP_HEIGHT, 1, LANDED - TAKE_OFF).With(JumpCurve()))
      .CallAt(WHOOSH, [] { Fire<GiftBoxMovementSoundEvent>(); })
      .Insert(TOUCH_DOWN, box.Jump(landing, HOP_HEIGHT, 1, HOP_END - TOUCH_DOWN))
      .Insert(TOUCH_DOWN, box.RotateTo(0, UPRIGHT - TOUCH_DOWN))
      .CallAt(LANDED, [] { Fire<GiftBoxHitGroundEvent>(); });
}

void ClaimGiftBox::PlayOpening() { _view.clips->Play(OPENING_CLIP); }

}  // namespace loramel
