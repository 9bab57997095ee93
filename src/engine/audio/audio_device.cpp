/*
 * Records playbacks under fresh voices instead of making sound, so callers see the same voice
 * rules as with a real device.
 */
#include "engine/audio/audio_device.h"

namespace loramel {

AudioDevice::Voice SilentAudioDevice::Start(const std::string& clip, float volume, bool loop) {
  const Voice voice = NewVoice();
  const Playback playback{clip, volume, loop};
  // Other effects get a voice that is inactive from the start.
  if (loop || effectsNeverEnd) _active[voice] = playback;
  started.Fire(playback);
  return voice;
}

void SilentAudioDevice::SetPaused(Voice voice, bool paused) {
  // Without the check, indexing the map would bring an ended voice back as a new entry.
  if (IsActive(voice)) _active[voice].paused = paused;
}

void SilentAudioDevice::SetVolume(Voice voice, float volume) {
  if (IsActive(voice)) _active[voice].volume = volume;
}

const SilentAudioDevice::Playback* SilentAudioDevice::Loop() const {
  for (const auto& [voice, playback] : _active) {
    if (playback.loop) return &playback;
  }
  return nullptr;
}

}  // namespace loramel
