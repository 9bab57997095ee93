/*
 * Plays the shipped sounds through the real SDL mixer and measures what comes out. SDL's disk
 * driver writes the mix to a raw file in a temporary folder, and Peak reads that file back as
 * 16-bit samples. The other test swaps the driver to see how a missing clip and a missing device
 * are met.
 */
#include "engine/audio/mixer_audio_device.h"

#include <SDL_log.h>

#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "platform/audio/sound_library.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

class MixerAudioDeviceTest : public EngineFixture {
 protected:
  // The disk driver warns of itself whenever it is opened.
  MixerAudioDeviceTest() { SDL_LogSetOutputFunction(nullptr, nullptr); }
  // The environment belongs to the whole process, so a driver left set would reach the tests that
  // run later.
  ~MixerAudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

  // The loudest sample of what the real mixer makes of a clip, until it ends or has sounded for some seconds.
  int Peak(const Sound& sound, bool loop) {
    // 524,288 bytes, which is 262,144 samples of 16 bits.
    constexpr uintmax_t ENOUGH_BYTES = 1 << 19;
    const auto mix = folder.Path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", mix.c_str(), true);
    setenv("SDL_DISKAUDIODELAY", "0", true);
    {
      // The end of this scope destroys the source, then the device, before the file is read back.
      const auto device = OpenAudioDevice();
      AudioSource source;
      source.SetVolume(sound.volume);
      loop ? source.PlayLoop(sound.clip) : source.PlayOneShot(sound.clip);
      // A loop does not end by itself, so the file's growth since the start ends the wait.
      const uintmax_t end = std::filesystem::file_size(mix) + ENOUGH_BYTES;
      while (source.IsPlaying() && std::filesystem::file_size(mix) < end) std::this_thread::yield();
    }
    const std::string bytes = ReadFile(mix).value();
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    return std::ranges::max(samples);
  }

  TemporaryFolder folder;
};

TEST_F(MixerAudioDeviceTest, EveryShippedSoundIsHeardInTheMix) {
  constexpr int AUDIBLE = 500;
  const SoundLibrary library = SoundLibrary::Shipped();
  for (const auto& [type, group] : library.groups) {
    for (const Sound& sound : group.sounds) EXPECT_GT(Peak(sound, false), AUDIBLE) << sound.clip;
  }
  for (const Sound& theme : library.mainThemes) EXPECT_GT(Peak(theme, true), AUDIBLE) << theme.clip;
  EXPECT_THAT(recovered, testing::IsEmpty());
}

TEST_F(MixerAudioDeviceTest, AMissingClipOrDeviceIsOnlySilence) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  {
    const auto device = OpenAudioDevice();
    // Both attempts fail, but the missing clip is reported just once.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(device->IsActive(device->Start("none.ogg", 1, false)));
    EXPECT_THAT(recovered, testing::SizeIs(1));
  }
  setenv("SDL_AUDIODRIVER", "none", true);
  EXPECT_TRUE(dynamic_cast<SilentAudioDevice*>(OpenAudioDevice().get()));
}

}  // namespace
}  // namespace loramel
