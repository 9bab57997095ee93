#pragma once

#include "engine/render/sprite.h"

namespace loramel {

class Properties;
class TemplateLibrary;

// Null for the empty name. An unknown one throws with its file and line.
SpritePtr ReadSprite(const Properties& name);

// The keys "image", "rectMask" and "shapeMask".
void RegisterRenderComponents(TemplateLibrary& library);

}  // namespace loramel
