#pragma once

#include "engine/base/owner.h"
#include "payloads/sound_type.h"

namespace loramel {

class AudioManager;

// The one table of which happening makes which sound.
class AudioManagerEventListener : public Owner {
 public:
  AudioManagerEventListener();

 private:
  void ListenForMusic();
  void ListenToSwipes();
  void ListenToLevels();
  void ListenToMenuAndRewards();
  void ListenToLiveEvents();

  template <class... Events>
  void Play(SoundType sound);
  template <class Event>
  void PlayLater(SoundType sound, float seconds);

  AudioManager& _audio;
};

}  // namespace loramel
