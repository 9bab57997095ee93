/*
 * Puts a particle glow on a target node as its child and, once told that the tutorial has closed,
 * lets it die out before destroying it.
 */
#include "popups/tutorial/tutorial_button_bg_particle_script.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/sorting_override.h"
#include "engine/templates/template_library.h"

namespace loramel {

TutorialButtonBgParticleScript& TutorialButtonBgParticleScript::PlayBehind(Node& target, float scale) {
  auto& glow = Instantiate<TutorialButtonBgParticleScript>("Tutorial/Glow", target);
  glow.GetNode().SetScale(scale);
  glow.GetNode().Get<ParticleSystem>()->Play();
  return glow;
}

void TutorialButtonBgParticleScript::TutorialClosed() {
  Node& node = GetNode();
  node.Get<SortingOverride>()->Set(SortingLayer::UNDER_UI);
  ParticleSystem& glimmer = *node.Get<ParticleSystem>();
  glimmer.Stop();
  // Waiting for the longest lifetime lets a particle born just before Stop live to its end.
  DelayUnscaled(*this, glimmer.LongestLifetime(), [&node] { node.Destroy(); });
}

}  // namespace loramel
