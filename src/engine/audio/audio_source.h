#pragma once

#include <string>

#include "engine/audio/audio_device.h"

namespace loramel {

// Plays one clip at a time, at a volume that can change while it sounds. It falls silent when it is destroyed.
class AudioSource {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() { Stop(); }

  void PlayOneShot(const std::string& clip) { Play(clip, false); }
  void PlayLoop(const std::string& clip) { Play(clip, true); }
  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  bool IsPlaying() const { return !_paused && _device.IsActive(_voice); }

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  void Play(const std::string& clip, bool loop);
  void SetPaused(bool paused);

  AudioDevice& _device = AudioDevice::Get();
  AudioDevice::Voice _voice = AudioDevice::Voice::NONE;
  float _volume = 1;
  bool _paused = false;
};

}  // namespace loramel
