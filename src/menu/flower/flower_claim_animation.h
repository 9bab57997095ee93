#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace loramel {

// A small picture of the flower that has been won pops up beside a button and swoops into it.

// From above, into the collection's button in the bottom bar.
void FlowerClaimAnimation(SpritePtr flowerSprite, Node& button, Action onComplete);
// From below, into the profile button: a legendary flower becomes an avatar.
void FlowerAvatarClaimAnimation(SpritePtr flowerSprite, Node& button, Action onComplete);

}  // namespace loramel
