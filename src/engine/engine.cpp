/*
 * Steps a whole screen by one frame and takes it down again. Time comes first because later stages
 * read the scaled delta from it, and input comes before updates so that they see this frame's
 * pointer.
 */
#include "engine/engine.h"

#include "engine/clips/clip_components.h"
#include "engine/input/input_components.h"
#include "engine/layout/layout_components.h"
#include "engine/particles/particle_components.h"
#include "engine/render/render_components.h"
#include "engine/templates/node_properties.h"
#include "engine/text/text_components.h"

namespace loramel {

Engine::Engine(uint32_t randomSeed) : random(randomSeed) {
  RegisterSceneComponents(templates);
  RegisterRenderComponents(templates);
  RegisterParticleComponents(templates);
  RegisterClipComponents(templates);
  RegisterLayoutComponents(templates);
  RegisterInputComponents(templates);
  RegisterTextComponents(templates);
}

void Engine::Step(float seconds) {
  time.BeginFrame(seconds);
  if (!input.IsIdle()) time.Touched();
  input.Step();
  Guarded("update", [this] { onUpdate.Fire(Time::Delta()); });
  scene.Update(Time::Delta());
  tweener.Step();
  routines.Step();
  Guarded("end of frame", [this] { onSettled.Fire(); });
  scene.UpdateLayouts();
  scene.LateUpdate(Time::Delta());
  // Late updates may have moved or resized nodes since the layouts above, so they are brought up
  // to date again.
  scene.UpdateLayouts();
  scene.FreeDestroyed();
}

void Engine::Clear() {
  scene.ClearStage();
  scene.Lasting().DestroyChildren();
  tweener.Clear();
  routines.Clear();
  scene.FreeDestroyed();
}

}  // namespace loramel
