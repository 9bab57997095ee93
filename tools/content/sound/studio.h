#pragma once

#include "content/sound/clip.h"

namespace loramel {

// The instrument samples that scores are played on.
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Plays an ABC score, and lets its last notes ring out.
Clip Perform(std::string_view score);
// Runs a sox effects chain that begins with "synth".
Clip Synthesize(std::string_view chain);

std::string EncodeOgg(const Clip& clip);

}  // namespace loramel
