#pragma once

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/text/font_library.h"
#include "engine/tween/routine.h"
#include "engine/tween/tweener.h"

namespace loramel {

// Everything that a screen needs in order to live, and the order of one frame. It draws nothing and reads no clock:
// whoever owns it steps it, be that a window's loop or a test.
class Engine {
 public:
  explicit Engine(uint32_t randomSeed);
  ~Engine() { Clear(); }

  void Step(float seconds);
  // Ends every node, tween and routine, so that what they refer to can be taken down afterwards.
  void Clear();

  // Once a frame, after input and before the scene's components. The argument is scaled time.
  Signal<float> onUpdate;
  // After the frame's tweens and routines, when no screen is in the middle of a call: the moment to change scene.
  Signal<> onSettled;

  Time time;
  Random random;
  Resources resources;
  SpriteLibrary sprites;
  FontLibrary fonts;
  TemplateLibrary templates;
  Tweener tweener;
  RoutineRunner routines;
  Input input;
  Scene scene;
};

}  // namespace loramel
