#pragma once

#include "economy/sections/section_data.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "menu/flower/menu_flower_info_button_controller.h"

namespace loramel {

// Shows the flower in the middle of the home page and runs its animations. It decides nothing.
class MenuFlowerController final : public Component {
 public:
  struct Nodes : View {
    using View::View;
    Handle<Image> flowerImage = Bind("flowerImage");
    Handle<MenuFlowerInfoButtonController> infoButton = Attach<MenuFlowerInfoButtonController>("flowerInfo");
    Handle<ParticleSystem> glimmer = Bind("glimmer");
    Handle<ParticleSystem> woundUp = Bind("woundUp");
    Handle<ParticleSystem> woundUpSectionComplete = Bind("woundUpSectionComplete");
    Handle<ParticleSystem> stageUpBurst = Bind("stageUpBurst");
    Handle<ParticleSystem> blossomBurst = Bind("blossomBurst");
  };

  explicit MenuFlowerController(Node& node) : Component(node), view(node) {}

  // A missing picture shows nothing.
  void SetFlowerImageSprite(SpritePtr sprite);
  void SetParticleSprites(const SpritePtr& petal, const SpritePtr& blossom);
  // A sprout sparkles lower and closer than a grown plant.
  void SetGlimmerShape(bool isSprout);

  // After a level the tab starts from the percentage before that level.
  void SetProgressData(const SectionProgressData& data, bool levelEnd);
  // Slides the tab out and counts up.
  void FirstOrbHit();
  void SetLastProgressInstant();

  void PlayStageUpAnimation(SpritePtr sprite, Action onComplete, float delay);
  void PlayClaimFlowerAnimation(Action openAction);

  // Lifts the flower above the collect panel, until `ResetFlowerImage` makes room for the next section's.
  void SetupFlowerForAnimations();
  void ResetFlowerImage();
  void KillRunningAnimations();

  const Nodes view;

 private:
  Node& Flower() const { return view.flowerImage->GetNode(); }
  Sequence Hop(float height, float tilt) const;
  void ShowProgress(int percent) { view.infoButton->UpdateProgressText(percent); }

  int _initialProgress = 0;
  int _lastProgress = 0;
  Tween _count;
  Tween _stageUpTween;
};

}  // namespace loramel
