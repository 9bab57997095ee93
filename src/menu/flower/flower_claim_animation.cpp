/*
 * Plays a won flower's flight from beside a button into it. Both entry points pass their own route
 * to one shared flight, which instantiates a template under the button, fades and punches the
 * picture in, and sends it along a curve. On arrival it fires the feedback events, starts a burst
 * and runs the caller's action. The sequence belongs to the template's root and destroys that root
 * once the burst has had its time, so callers have nothing to clean up.
 */
#include "menu/flower/flower_claim_animation.h"

#include "core/services/event_bus.h"
#include "core/utils/bezier.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/templates/template_library.h"
#include "engine/templates/view.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

// Measured from the button's middle.
struct Route {
  Vec2 start;
  Vec2 end;
  // How far the curve's middle point lies above the start.
  float arc;
  float tilt;
};
constexpr Route TO_COLLECTION{Vec2(-1.75f, 2.95f) * WORLD_UNIT, Vec2(0), WORLD_UNIT, 15};
// The blossom, not the middle of the plant, should land on the avatar.
constexpr Vec2 FLOWER_CENTER_OFFSET{0, -WORLD_UNIT};
// The negative arc makes the flower dip before it rises: it starts at y = -1 - 2.95 = -3.95 units,
// and the curve's middle point lies at -4.95.
constexpr Route TO_PROFILE{FLOWER_CENTER_OFFSET + Vec2(1.75f, -2.95f) * WORLD_UNIT, FLOWER_CENTER_OFFSET, -WORLD_UNIT,
                           -15};

constexpr float FADE_SECONDS = 0.2f;
constexpr float PUNCH = 0.5f;
constexpr float PUNCH_SECONDS = 0.3f;
constexpr float HOVER_SECONDS = 0.15f;
constexpr float FLIGHT_SECONDS = 0.4f;
constexpr float TILT_SECONDS = 0.35f;
constexpr float PATH_STEP = 0.1f;
constexpr float BURST_SECONDS = 2;

struct FlowerClaimAnimationHolder : View {
  using View::View;
  Handle<Image> flowerImage = Bind("claimedFlower");
  Handle<ParticleSystem> burstParticles = Bind("burst");
};

void Fly(SpritePtr flowerSprite, Node& button, const Route& route, Action onComplete) {
  const FlowerClaimAnimationHolder view(Instantiate("Menu/FlowerClaim", button));
  Node& flower = view.flowerImage->GetNode();
  // Tested before the sprite is moved away on the next line. Without a picture the flight still
  // runs unseen, so the events and `onComplete` still come.
  view.flowerImage->SetEnabled(flowerSprite != nullptr);
  view.flowerImage->SetSprite(std::move(flowerSprite));
  view.flowerImage->SetAlpha(0);
  flower.SetPosition(route.start);

  // Halfway across, but with its height taken from the start. For the collection that gives
  // (-0.875, 3.95) units.
  const Vec2 middle{(route.start.x + route.end.x) / 2, route.start.y + route.arc};
  // Captures copies, because the sequence runs on after this function and its local view are gone.
  const auto arrive = [view, onComplete] {
    Fire<RewardItemHitHolderEvent>();
    view.burstParticles->Play();
    view.flowerImage->SetEnabled(false);
    Fire<FlowerClaimedEvent>();
    Invoke(onComplete);
  };
  Sequence(*view.root)
      .Append(view.flowerImage->Fade(1, FADE_SECONDS))
      .Join(flower.PunchScale(PUNCH, PUNCH_SECONDS, /*vibrato=*/1))
      .Wait(HOVER_SECONDS)
      .Append(flower.FollowPath(GetBezierPath({route.start, middle, route.end}, PATH_STEP), FLIGHT_SECONDS)
                  .With(Ease::IN_CUBIC))
      .Join(flower.RotateTo(route.tilt, TILT_SECONDS))
      .Call(arrive)
      .Wait(BURST_SECONDS)
      .OnComplete([root = view.root] { root->Destroy(); });
}

}  // namespace

void FlowerClaimAnimation(SpritePtr flowerSprite, Node& button, Action onComplete) {
  Fly(std::move(flowerSprite), button, TO_COLLECTION, std::move(onComplete));
}

void FlowerAvatarClaimAnimation(SpritePtr flowerSprite, Node& button, Action onComplete) {
  Fly(std::move(flowerSprite), button, TO_PROFILE, std::move(onComplete));
}

}  // namespace loramel
