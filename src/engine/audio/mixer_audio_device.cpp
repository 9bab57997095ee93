/*
 * Plays effects on a fixed set of mixer channels and the looping clip as the mixer's single music
 * stream. Voices are matched to a channel or to the music on each call, so a voice whose sound has
 * ended simply finds nothing. OpenAudioDevice opens the audio output, and the device it returns
 * closes it again.
 */
#include "engine/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/math.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// About 12 ms: a letter must sound as the finger reaches it.
constexpr int BUFFER_SAMPLES = 512;
constexpr int CHANNEL_COUNT = 32;
constexpr int FOREVER = -1;
constexpr int ANY_CHANNEL = -1;

// Turns 0 to 1 into the mixer's 0 to 128: 0.5 gives 64.
int MixerVolume(float volume) { return RoundToInt(volume * MIX_MAX_VOLUME); }

class MixerAudioDevice final : public AudioDevice {
 public:
  MixerAudioDevice() { Mix_AllocateChannels(CHANNEL_COUNT); }
  ~MixerAudioDevice() override {
    // Music and effects must be freed while the mixer is still open; the members' own destructors
    // would run only after this body.
    _music.reset();
    _effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Loading fills the cache, so the first Start need not read the file.
  void Preload(const std::string& clip) override { Effect(clip); }

  Voice Start(const std::string& clip, float volume, bool loop) override {
    return loop ? StartMusic(clip, volume) : StartEffect(clip, volume);
  }

  void Stop(Voice voice) override {
    // Freeing the music also halts it.
    if (IsMusic(voice)) _music.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void SetPaused(Voice voice, bool paused) override {
    if (IsMusic(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsMusic(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  bool IsActive(Voice voice) const override { return IsMusic(voice) || ChannelOf(voice); }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  // A clip that cannot be read is remembered as empty, so that it is reported once.
  Mix_Chunk* Effect(const std::string& clip) {
    auto found = _effects.find(clip);
    if (found == _effects.end()) {
      found = _effects.emplace(clip, Chunk(Mix_LoadWAV(Resources::Get().PathOf(clip).c_str()), Mix_FreeChunk)).first;
      if (!found->second) ReportRecovered(clip, Mix_GetError());
    }
    return found->second.get();
  }

  Voice StartEffect(const std::string& clip, float volume) {
    Mix_Chunk* effect = Effect(clip);
    // Gives a free channel, or -1 when all 32 are busy; the new effect is then dropped rather than
    // cutting off another.
    const int channel = Mix_GroupAvailable(ANY_CHANNEL);
    if (!effect || channel < 0) return Voice::NONE;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect, 0);
    // Overwrites the voice that last used the channel, so the old voice can no longer reach the
    // new sound.
    return _channelVoices[channel] = NewVoice();
  }

  Voice StartMusic(const std::string& clip, float volume) {
    // The old music is freed even if the new clip cannot be loaded, and silence follows.
    _music.reset(Mix_LoadMUS(Resources::Get().PathOf(clip).c_str()));
    if (!_music) {
      ReportRecovered(clip, Mix_GetError());
      return Voice::NONE;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(_music.get(), FOREVER);
    return _musicVoice = NewVoice();
  }

  // _musicVoice keeps its value after a stop, so the music itself must be checked too.
  bool IsMusic(Voice voice) const { return _music && voice == _musicVoice; }

  std::optional<int> ChannelOf(Voice voice) const {
    // Channels not used yet also hold NONE and would match it.
    if (voice == Voice::NONE) return std::nullopt;
    const int channel = static_cast<int>(std::ranges::find(_channelVoices, voice) - _channelVoices.begin());
    // A finished channel keeps its voice, so the mixer is asked as well. It counts a paused
    // channel as playing.
    if (channel == CHANNEL_COUNT || !Mix_Playing(channel)) return std::nullopt;
    return channel;
  }

  std::map<std::string, Chunk> _effects;
  std::array<Voice, CHANNEL_COUNT> _channelVoices{};
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
  Voice _musicVoice = Voice::NONE;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentAudioDevice>();
  if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
    // Undoes the initialisation above, since the silent device does not do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudioDevice>();
  }
  return std::make_unique<MixerAudioDevice>();
}

}  // namespace loramel
