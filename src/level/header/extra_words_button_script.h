#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

// The look and the reactions of the button that holds the jar of extra words.
class ExtraWordsButtonScript final : public Component {
 public:
  explicit ExtraWordsButtonScript(Node& node) : Component(node), _view(node) {}

  // Whether the jar is shown as full.
  void SetFlowerImageState(bool isOn);
  void FillProgressBar(float fillAmount);
  void FillProgressBarInstant(float fillAmount);

  // The button comes out with the player's first extra word.
  void ExtraWordButtonAppearAnimation();
  void ExtraWordHitAnimation();
  void ExtraWordFoundAgainAnimation();
  void ExtraWordFullAnimation();

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> holder = Bind("holder");
    Handle<Node> flowerImage = Bind("flower");
    Handle<Node> flowerEmptyImage = Bind("flowerEmpty");
    Handle<Image> fillImage = Bind("fill");
    Handle<ParticleSystem> foundParticleSystem = Bind("foundParticles");
    Handle<ParticleSystem> alreadyFoundParticleSystem = Bind("alreadyFoundParticles");
    Handle<ParticleSystem> creationParticleSystem = Bind("creationParticles");
  };

  Nodes _view;
};

}  // namespace loramel
