#pragma once

#include "core/clock/time_span.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "widgets/effects/button_shine_animation_controller.h"

namespace loramel {

// The parts of the template "Events/EventButton".
struct MenuCollectibleHolderProperties : View {
  using View::View;
  Handle<CanvasGroup> canvasGroup = Bind("");
  // The plate under the icon, and the one that takes its place while a reward waits.
  Handle<Node> baseTable = Bind("baseTable");
  Handle<Text> baseTableText = Bind("baseTable/label");
  Handle<Node> claimTable = Bind("claimTable");
  Handle<ButtonShineAnimationController> shine = Attach<ButtonShineControllerWithoutMaterial>("claimTable");
  Handle<Image> buttonEventIcon = Bind("icon");
  Handle<Image> progressFillImage = Bind("fill");
  Handle<Node> tickObject = Bind("tick");
  // Gives when an item lands.
  Handle<Node> itemAnimationObjectParent = Bind("disc");
  // Hidden; its copies fly.
  Handle<Image> flyingItem = Bind("flyingItem");
  Handle<Node> flyingItems = Bind("flyingItems");
  Handle<Text> animationGainText = Bind("gainText");
  Handle<ParticleSystem> hitParticle = Bind("hitParticle");
  Handle<ParticleSystem> appearParticle = Bind("appearParticle");

  // Writes "05:12:09" on the plate.
  void ShowCountdown(TimeSpan timeLeft) const;
};

// What the player has gathered since the button last showed it.
struct ButtonGain {
  int amount = 0;
  int itemCount = 1;
  // Of the template's item.
  float itemScale = 0.5f;
  // The button's own sound, as the first item lands.
  Action OnItemHitSoundAction;
  // Starts with that landing. May be empty.
  Tween countUp;
};

// What the live events' buttons do in common. Callers add to the sequences and give them their completions.
class EventButtonAnimations {
 public:
  explicit EventButtonAnimations(const MenuCollectibleHolderProperties& holder) : _holder(holder) {}

  // Fades in after a moment, with a sparkle.
  void Appear();
  // Items fly onto the icon from the side of the screen's middle, and "+N" rises beside it.
  Sequence Gain(const ButtonGain& gain);
  // The claim plate takes the place of the other one, and begins to shine.
  void SwapToClaimPlate();

  // These three end a running gain or swap.
  void ShowBasePlate(bool withTick);
  void ShowClaimPlate();
  void Hide();

 private:
  void Rest();
  void InsertFlight(const Sequence& sequence, int index, const ButtonGain& gain);
  float TowardsMiddle() const;

  const MenuCollectibleHolderProperties& _holder;
  Scope _running;
};

}  // namespace loramel
