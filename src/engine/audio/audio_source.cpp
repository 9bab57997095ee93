/*
 * Holds the voice of the latest clip and passes pause and volume changes on to it.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/math.h"

namespace loramel {

void AudioSource::Play(const std::string& clip, bool loop) {
  // Ends the earlier clip and clears the pause, so the new one starts unpaused.
  Stop();
  _voice = _device.Start(clip, _volume, loop);
}

void AudioSource::Stop() {
  _device.Stop(std::exchange(_voice, AudioDevice::Voice::NONE));
  _paused = false;
}

void AudioSource::SetPaused(bool paused) {
  _paused = paused;
  _device.SetPaused(_voice, paused);
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  _device.SetVolume(_voice, _volume);
}

}  // namespace loramel
