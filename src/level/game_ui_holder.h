/*
 * Finds the nodes of a level's header by name and keeps handles to them, next to those of
 * PlayUIHolder. The names are plain strings, so a node renamed in a template has to be renamed
 * here too.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "level/header/extra_info_button_controller.h"
#include "level/screen/play_ui_holder.h"

namespace loramel {

// The header and the buttons of both level templates.
struct GameUIHolder : PlayUIHolder {
  using PlayUIHolder::PlayUIHolder;

  Handle<Node> levelInfoHolder = Bind("levelInfoHolder");
  Handle<Text> levelDescriptionText = Bind("levelDescriptionText");
  Handle<Image> levelDescriptionBgImage = Bind("levelDescriptionBg");
  Handle<Image> levelDescriptionFlowerImage = Bind("levelDescriptionFlower");
  Handle<Node> levelTypeIconBg = Bind("levelTypeIconBg");
  Handle<Image> levelTypeIconImage = Bind("levelTypeIcon");
  Handle<ParticleSystem> levelTypeIntroParticleSystem = Bind("levelTypeIntroParticles");
  // GameUISubmodule hides this button for a type whose look names no sprite for it.
  Handle<ExtraInfoButtonController> levelTypeInfoButtonController =
      Attach<ExtraInfoButtonController>("levelTypeInfoButton");
};

}  // namespace loramel
