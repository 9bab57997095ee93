#pragma once

#include "engine/base/owner.h"

namespace loramel {

struct PlayComponentHolder;

// Slides from a finished board straight to the next: a picture of the old one leaves to the left as the real one,
// which `replaceBoard` rebuilds out of sight, comes in from the right beside it. What the rebuild writes in the header
// shows halfway, as the new board takes the middle. `onComplete` belongs to `owner`.
void AnimateGameToGame(const Owner& owner, const PlayComponentHolder& screen, const Action& replaceBoard,
                       Action onComplete);

}  // namespace loramel
