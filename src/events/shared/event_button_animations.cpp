/*
 * Plays the animations of an event's button on the parts of its template: the fade-in, the items
 * that fly in with a rising text, and the change from one plate to the other. Gain and
 * SwapToClaimPlate build their sequences in the scope _running. The three methods that put the
 * button into a resting state call Rest first, which cancels that scope and clears up what a
 * half-played sequence has left. The fade of Appear does not belong to the scope.
 */
#include "events/shared/event_button_animations.h"

#include "core/clock/countdown_text.h"
#include "core/services/event_bus.h"
#include "core/utils/bezier.h"
#include "engine/base/random.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float DIGIT_WIDTH = 25.5f;

constexpr float APPEAR_DELAY = 0.25f;
constexpr float APPEAR_SECONDS = 0.25f;

constexpr float GAIN_TEXT_X = 200;
constexpr float GAIN_TEXT_RISE = 150;
constexpr Vec2 ITEM_START_MIN{180, -55};
constexpr Vec2 ITEM_START_MAX{210, 15};
constexpr float ITEM_ARC_HEIGHT = 200;
constexpr float ITEM_TILT = -18.68f;
constexpr float PUNCH = 0.25f;
constexpr float POP_STAGGER = 0.1f;
constexpr float FLIGHT_STAGGER = 0.2f;
constexpr float TAKE_OFF_TIME = 0.4f;
constexpr float FLIGHT_SECONDS = 0.3f;
constexpr float LANDING_TIME = TAKE_OFF_TIME + FLIGHT_SECONDS;

constexpr float PLATE_SECONDS = 0.25f;
constexpr float SHINE_SECONDS = 0.55f;
constexpr float SHINE_DELAY = 2;
constexpr float SHINE_DELAY_AFTER_SWAP = 0.25f;

}  // namespace

void MenuCollectibleHolderProperties::ShowCountdown(TimeSpan timeLeft) const {
  baseTableText->SetText(ToTripleCounterFormat(timeLeft, DIGIT_WIDTH));
}

void EventButtonAnimations::Appear() {
  _holder.canvasGroup->SetAlpha(0);
  _holder.canvasGroup->Fade(1, APPEAR_SECONDS).After(APPEAR_DELAY).OnComplete([particle = _holder.appearParticle] {
    particle->Play();
  });
}

Sequence EventButtonAnimations::Gain(const ButtonGain& gain) {
  Text& text = *_holder.animationGainText;
  Node& textNode = text.GetNode();
  text.SetText(fmt::format("+{}", gain.amount));
  text.SetAlpha(0);
  textNode.SetPosition({GAIN_TEXT_X * TowardsMiddle(), 0});
  textNode.SetActive(true);

  const Sequence sequence = Sequence(_running).Append(text.Fade(1, 0.25f));
  for (int index = 0; index < gain.itemCount; ++index) InsertFlight(sequence, index, gain);
  if (gain.countUp.IsActive()) sequence.Insert(LANDING_TIME, gain.countUp);

  // The text starts to rise 0.1 s before the last item lands: with one item at 0.6 s against 0.7
  // s, with three at 1.0 s against 1.1 s.
  const float riseTime = static_cast<float>(gain.itemCount) * FLIGHT_STAGGER + TAKE_OFF_TIME;
  return sequence.Append(_holder.itemAnimationObjectParent->ScaleTo(1, 0.05f))
      .Insert(riseTime, textNode.MoveY(GAIN_TEXT_RISE, 0.75f))
      .Insert(riseTime + 0.1f, text.Fade(0, 0.65f))
      .Call([&textNode] { textNode.SetActive(false); });
}

// Adds one item's flight at times counted from the start of the sequence, so that flights overlap.
// The item with index 2 pops up at 0.2 s, takes off at 0.8 s and lands at 1.1 s.
void EventButtonAnimations::InsertFlight(const Sequence& sequence, int index, const ButtonGain& gain) {
  const float x = Random::Range(ITEM_START_MIN.x, ITEM_START_MAX.x) * TowardsMiddle();
  const float y = Random::Range(ITEM_START_MIN.y, ITEM_START_MAX.y);
  const Handle<Node> item = _holder.flyingItem->GetNode().Clone(*_holder.flyingItems);
  Image& image = *item->Get<Image>();
  // All copies are made before the sequence plays, so each stays transparent until its own turn
  // comes.
  image.SetAlpha(0);
  item->SetPosition({x, y});
  item->SetScale(gain.itemScale);
  item->SetActive(true);

  // These values are copied, since an item lands after Gain has returned, when its argument may be
  // gone. Among several items only the first and the last fire the event, and only the first makes
  // the sound.
  const auto onLanded = [isFirst = index == 0, isLast = index == gain.itemCount - 1,
                         sound = gain.OnItemHitSoundAction] {
    if (isFirst) {
      Fire<MenuItemHitEvent>();
      Invoke(sound);
    }
    if (isLast) Fire<MenuItemHitEvent>();
  };
  // An item that starts at (200, 0) is pulled towards (100, 200) on its way and ends at the origin
  // of its parent.
  const auto path = GetQuadraticBezierPoints({x, y}, {x / 2, y + ITEM_ARC_HEIGHT}, {0, 0});
  const float delay = static_cast<float>(index) * FLIGHT_STAGGER;
  const float landing = delay + LANDING_TIME;
  sequence.Insert(static_cast<float>(index) * POP_STAGGER, item->PunchScale(PUNCH, 0.5f, 1))
      .Join(image.Fade(1, 0.15f))
      .Insert(delay + TAKE_OFF_TIME, item->FollowPath(path, FLIGHT_SECONDS).With(Ease::IN_OUT_QUAD))
      .Join(item->RotateTo(ITEM_TILT, FLIGHT_SECONDS))
      .Insert(landing - 0.15f, image.Fade(0, 0.1f))
      .CallAt(landing - 0.05f, [this] { _holder.hitParticle->Play(); })
      .Insert(landing - 0.05f, _holder.itemAnimationObjectParent->PunchScale(PUNCH, 0.25f, 1))
      .CallAt(landing, onLanded)
      .CallAt(landing + 0.05f, [item] { item->Destroy(); });
}

void EventButtonAnimations::SwapToClaimPlate() {
  _holder.progressFillImage->SetFill(1);
  _holder.baseTable->SetActive(true);
  // Shrunk before it is activated, so that it does not flash up at full size while the other plate
  // is still there.
  _holder.claimTable->SetScale(0);
  _holder.claimTable->SetActive(true);
  Sequence(_running)
      .Wait(0.1f)
      .Append(_holder.baseTable->ScaleTo(0, PLATE_SECONDS).With(Ease::IN_BACK))
      .Call([this] { _holder.baseTable->SetActive(false); })
      .Wait(0.15f)
      .Append(_holder.claimTable->ScaleTo(1, PLATE_SECONDS).With(Ease::OUT_BACK))
      .Call([this] { _holder.shine->LoopShineAnimation(SHINE_DELAY_AFTER_SWAP, SHINE_SECONDS); });
}

void EventButtonAnimations::ShowBasePlate(bool withTick) {
  Rest();
  _holder.baseTable->SetActive(true);
  _holder.claimTable->SetActive(false);
  _holder.tickObject->SetActive(withTick);
  _holder.root->SetActive(true);
}

void EventButtonAnimations::ShowClaimPlate() {
  Rest();
  _holder.baseTable->SetActive(false);
  _holder.claimTable->SetActive(true);
  _holder.tickObject->SetActive(false);
  _holder.progressFillImage->SetFill(1);
  _holder.shine->LoopShineAnimation(SHINE_DELAY, SHINE_SECONDS);
  _holder.root->SetActive(true);
}

void EventButtonAnimations::Hide() {
  Rest();
  _holder.root->SetActive(false);
}

// Cancels first, so that no running step can change the parts after they are reset. A cancelled
// sequence may not have reached the steps that destroy the copies, hide the text and restore the
// scales, so all of that is done here.
void EventButtonAnimations::Rest() {
  _running.CancelAll();
  _holder.shine->KillLoopShineAnimation();
  _holder.flyingItems->DestroyChildren();
  _holder.animationGainText->GetNode().SetActive(false);
  for (const auto& node : {_holder.itemAnimationObjectParent, _holder.baseTable, _holder.claimTable}) node->SetScale(1);
}

// A button on the right, with x above 0, gives -1, which turns a start offset of 200 into -200, to
// the left of the icon.
float EventButtonAnimations::TowardsMiddle() const { return _holder.root->WorldPosition().x > 0 ? -1 : 1; }

}  // namespace loramel
