#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "platform/audio/sound_library.h"

namespace loramel {

enum class GroupSoundPlayType { FORWARD, BACKWARD, SAME_AS_LAST };

// Plays the music and the sound effects, as far as the player's two switches allow, and nothing while minimised.
// Screens do not call it for ordinary feedback: they fire a payload, and `AudioManagerEventListener` picks the sound.
class AudioManager : public Owner {
 public:
  // An effect that finds them all busy is dropped.
  static constexpr size_t EFFECT_SOURCE_COUNT = 12;

  explicit AudioManager(SoundLibrary library = SoundLibrary::Shipped());

  void PlayMusic();
  void StopMusic();
  // The turn goes on from one run to the next.
  void PlayNextMainTheme();
  void OnUnpauseMusicEventReceived();

  // Halves the volume at once and brings it back over the time given.
  void DuckMusic(float seconds);
  // Fades to half of the present volume.
  void LowerMusic(float seconds);
  void SetMusicToDefaultVolume(float seconds);

  void PlaySound(SoundType type);
  void PlayGroupSound(SoundType type, GroupSoundPlayType playType);
  void ResetSoundGroupPlayIndex(SoundType type) { _groupPositions.erase(type); }

 private:
  void SwitchMusic(const Sound& target);
  void LerpMusicVolume(float volume, float seconds);
  void SetPaused(bool paused);
  // Null too while sound effects are off.
  AudioSource* FindFreeSource();
  int StepThroughGroup(SoundType type, int count, GroupSoundPlayType playType);

  const SoundLibrary _library;
  const Sound* _currentMusic;
  AudioSource _musicSource;
  std::array<AudioSource, EFFECT_SOURCE_COUNT> _sfxSources;
  // A sequential group without an entry stands before its first sound.
  std::map<SoundType, int> _groupPositions;
  Tween _volumeTween;
  bool _isPaused = false;
};

}  // namespace loramel
