/*
 * Plays one looping music theme and short effects from a pool of sources. Music starts through
 * `PlayMusic`, and its volume changes share a single tween. Effects take a free source or are
 * dropped. The pause flag and the player's sound and music settings are checked at the moment of
 * playing.
 */
#include "platform/audio/audio_manager.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/game_loop.h"
#include "core/services/service_locator.h"
#include "engine/base/random.h"

namespace loramel {
namespace {

constexpr float RESUME_AFTER_AD_SECONDS = 1;

// The volume is set for each play, because a source may last have served another sound.
void PlayOn(AudioSource& source, const Sound& sound) {
  source.SetVolume(sound.volume);
  source.PlayOneShot(sound.clip);
}

}  // namespace

// `_currentMusic` points into `_library`, which must therefore be initialised first and keep its
// themes in place. A library without themes throws here.
AudioManager::AudioManager(SoundLibrary library)
    : _library(std::move(library)), _currentMusic(&_library.mainThemes.at(0)) {
  for (const auto& [type, group] : _library.groups) {
    for (const Sound& sound : group.sounds) AudioDevice::Get().Preload(sound.clip);
  }
  Service<GameLoop>().SubscribeApplicationPause(*this, [this](bool paused) { SetPaused(paused); });
}

void AudioManager::PlayMusic() {
  if (!PlayerPrefsManager::GetBool(PlayerPrefKeys::MUSIC) || _musicSource.IsPlaying()) return;
  _musicSource.SetVolume(_currentMusic->volume);
  _musicSource.PlayLoop(_currentMusic->clip);
  // Music started during a pause is held at once, so that it is heard only when `SetPaused`
  // releases it.
  if (_isPaused) _musicSource.Pause();
}

void AudioManager::StopMusic() {
  // A tween left running would go on changing the volume of the next theme.
  _volumeTween.Kill();
  _musicSource.Stop();
}

void AudioManager::PlayNextMainTheme() {
  const size_t count = _library.mainThemes.size();
  // The stored index is the theme to play now, and the next one is saved. With three themes a
  // stored 2 plays the last and saves 0. The remainder also brings an index from a longer list
  // back into range.
  const size_t index = static_cast<size_t>(PlayerPrefsManager::GetInt(PlayerPrefKeys::MUSIC_THEME_INDEX)) % count;
  PlayerPrefsManager::SetInt(PlayerPrefKeys::MUSIC_THEME_INDEX, static_cast<int>((index + 1) % count));
  SwitchMusic(_library.mainThemes[index]);
}

void AudioManager::SwitchMusic(const Sound& target) {
  if (&target == _currentMusic && _musicSource.IsPlaying()) return;
  _currentMusic = &target;
  // Needed first, because `PlayMusic` returns while the source is still playing.
  StopMusic();
  PlayMusic();
}

void AudioManager::OnUnpauseMusicEventReceived() {
  Delay(*this, RESUME_AFTER_AD_SECONDS, [this] { PlayMusic(); });
}

// Halves the current volume at once and lets it climb back: a theme at 0.8 drops to 0.4 and
// returns to 0.8.
void AudioManager::DuckMusic(float seconds) {
  _musicSource.SetVolume(_musicSource.Volume() / 2);
  SetMusicToDefaultVolume(seconds);
}

void AudioManager::LowerMusic(float seconds) { LerpMusicVolume(_musicSource.Volume() / 2, seconds); }

void AudioManager::SetMusicToDefaultVolume(float seconds) { LerpMusicVolume(_currentMusic->volume, seconds); }

void AudioManager::LerpMusicVolume(float volume, float seconds) {
  // Only one tween may drive the volume. The new one starts from the volume reached so far, so
  // there is no jump.
  _volumeTween.Kill();
  const auto apply = [this](float value) { _musicSource.SetVolume(value); };
  _volumeTween = TweenValue(*this, _musicSource.Volume(), volume, seconds, apply).With(Ease::LINEAR);
}

void AudioManager::SetPaused(bool paused) {
  _isPaused = paused;
  paused ? _musicSource.Pause() : _musicSource.UnPause();
  for (AudioSource& source : _sfxSources) paused ? source.Pause() : source.UnPause();
}

void AudioManager::PlaySound(SoundType type) {
  if (AudioSource* source = FindFreeSource()) PlayOn(*source, _library.groups.at(type).sounds.front());
}

// Without a free source the group's position stays where it was.
void AudioManager::PlayGroupSound(SoundType type, GroupSoundPlayType playType) {
  AudioSource* source = FindFreeSource();
  if (!source) return;
  const AudioGroup& group = _library.groups.at(type);
  const int count = static_cast<int>(group.sounds.size());
  PlayOn(*source, group.sounds[group.isRandom ? Random::Range(0, count) : StepThroughGroup(type, count, playType)]);
}

int AudioManager::StepThroughGroup(SoundType type, int count, GroupSoundPlayType playType) {
  // A new group starts at -1, before its first sound. With three sounds, four steps forward give
  // 0, 1, 2 and 2, and a step back then gives 1. Repeating in a new group plays sound 0 but leaves
  // the position at -1, so the next step forward plays 0 again.
  int& position = _groupPositions.try_emplace(type, -1).first->second;
  if (playType == GroupSoundPlayType::FORWARD) position = std::min(position + 1, count - 1);
  if (playType == GroupSoundPlayType::BACKWARD) position = std::max(position - 1, 0);
  return std::max(position, 0);
}

// Null means that the sound is not played at all: nothing is queued for when a source comes free
// or the pause ends.
AudioSource* AudioManager::FindFreeSource() {
  if (_isPaused || !PlayerPrefsManager::GetBool(PlayerPrefKeys::SOUND)) return nullptr;
  const auto source = std::ranges::find(_sfxSources, false, &AudioSource::IsPlaying);
  return source == _sfxSources.end() ? nullptr : &*source;
}

}  // namespace loramel
