#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/current.h"
#include "engine/base/signal.h"

namespace loramel {

// Where sound goes. The game plays through `AudioSource`; a clip is the name of a resource ("sound/hint.ogg").
class AudioDevice : public Current<AudioDevice> {
 public:
  // One playing of a clip. A voice that has ended is never used again, and operations on it do nothing.
  enum class Voice : int64_t { NONE };

  virtual ~AudioDevice() = default;

  // Decodes an effect ahead of its first use.
  virtual void Preload(const std::string& clip) = 0;
  // A looping clip is streamed, and only one loops at a time. A clip that cannot be played gives NONE.
  virtual Voice Start(const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  // Also while it is paused.
  virtual bool IsActive(Voice voice) const = 0;

 protected:
  Voice NewVoice() { return Voice{++_voiceCount}; }

 private:
  int64_t _voiceCount = 0;
};

// Plays nothing, for tests and for a computer without sound. Tells what would have been heard.
class SilentAudioDevice final : public AudioDevice {
 public:
  struct Playback {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };

  void Preload(const std::string&) override {}
  Voice Start(const std::string& clip, float volume, bool loop) override;
  void Stop(Voice voice) override { _active.erase(voice); }
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsActive(Voice voice) const override { return _active.contains(voice); }

  const Playback* Loop() const;

  Signal<const Playback&> started;
  // Otherwise an effect is over as soon as it has begun.
  bool effectsNeverEnd = false;

 private:
  std::map<Voice, Playback> _active;
};

}  // namespace loramel
