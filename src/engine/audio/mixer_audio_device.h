#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace loramel {

// The computer's sound output through SDL_mixer, or a silent device when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace loramel
