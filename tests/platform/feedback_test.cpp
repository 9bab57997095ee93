#include "payloads/feedback.h"

#include "payloads/level.h"
#include "platform/audio/audio_event_listener.h"
#include "platform/audio/audio_manager.h"
#include "platform/haptic_service.h"
#include "support/platform_fixture.h"

namespace loramel {
namespace {

using namespace testing;

class FeedbackTest : public PlatformFixture {
 protected:
  FeedbackTest() {
    RegisterService<AudioManager>();
    RegisterService<AudioManagerEventListener>();
    RegisterService<HapticService>();
    speaker.started.Subscribe(*this,
                              [this](const auto& sound) { heard.push_back(std::filesystem::path(sound.clip).stem()); });
    host.haptics.vibrated.Subscribe(*this, [this](HapticType) { ++vibrations; });
  }

  SilentAudioDevice& speaker = host.GetAudio();
  std::vector<std::string> heard;
  int vibrations = 0;
};

TEST_F(FeedbackTest, ASwipeClimbsTheScaleAndTheNextBeginsAtItsFoot) {
  Fire<LetterDirectionChangedEvent>();
  Fire<LetterSelectedEvent>();
  Fire<LetterSelectedEvent>();
  Fire<LetterDeselectedEvent>();
  Fire<LetterDeselectedEvent>();
  EXPECT_THAT(heard, ElementsAre("word_select_0", "word_select_0", "word_select_1", "word_select_0", "word_select_0"));
  for (int letter = 0; letter < 20; ++letter) Fire<LetterSelectedEvent>();
  EXPECT_EQ(heard.back(), "word_select_11");
  Fire<OnWordSubmittedEvent>();
  Fire<LetterSelectedEvent>();
  EXPECT_EQ(heard.back(), "word_select_0");
}

TEST_F(FeedbackTest, EffectsAreDroppedWhenSwitchedOffOrAllSourcesAreBusy) {
  Prefs::SetBool(SOUND, false);
  Fire<CoinHitEvent>();
  EXPECT_THAT(heard, IsEmpty());
  Prefs::SetBool(SOUND, true);
  speaker.effectsNeverEnd = true;
  for (int coin = 0; coin < 30; ++coin) Fire<CoinHitEvent>();
  EXPECT_THAT(heard, SizeIs(AudioManager::EFFECT_SOURCE_COUNT));
}

TEST_F(FeedbackTest, ThemesTakeTurnsEvenInSilence) {
  Prefs::SetBool(MUSIC, false);
  Fire<PlayGameplayMusicEvent>();
  Fire<PlayGameplayMusicEvent>();
  EXPECT_EQ(speaker.Loop(), nullptr);
  Prefs::SetBool(MUSIC, true);
  Service<AudioManager>().PlayMusic();
  Fire<PlayGameplayMusicEvent>();
  Fire<PlayGameplayMusicEvent>();
  EXPECT_THAT(heard, ElementsAre("music_1", "music_2", "music_0"));
}

TEST_F(FeedbackTest, MusicDucksAtALevelStartAndRestsWhileMinimised) {
  Fire<PlayGameplayMusicEvent>();
  Fire<LevelStartEvent>();
  EXPECT_FLOAT_EQ(speaker.Loop()->volume, 0.4f);
  Wait(1.5f);
  EXPECT_NEAR(speaker.Loop()->volume, 0.6f, 0.01);
  Fire(LowerMusicSoundEvent{0.1f});
  Wait(3);
  EXPECT_NEAR(speaker.Loop()->volume, 0.3f, 0.01);
  for (const bool minimised : {true, false}) {
    Service<GameLoop>().OnApplicationPause(minimised);
    EXPECT_EQ(speaker.Loop()->paused, minimised);
  }
}

TEST_F(FeedbackTest, TheRocketBurstsTwice) {
  Fire<KeyWordRocketExplosionSoundEvent>();
  Wait(0.5f);
  EXPECT_THAT(heard, SizeIs(1));
  Wait(0.1f);
  EXPECT_THAT(heard, ElementsAre("key_word_rocket_explosion", "key_word_rocket_explosion_cluster"));
  EXPECT_EQ(vibrations, 2);
}

TEST_F(FeedbackTest, ThePulseEndsWithTheLastOrbEvenWhenItIsTheFirst) {
  Fire(LevelToMenuParticleAnimationEndEvent{1, 0});
  Wait(1);
  EXPECT_EQ(vibrations, 1);
  Fire(LevelToMenuParticleAnimationEndEvent{3, 0});
  Wait(0.25f);
  Fire(LevelToMenuParticleAnimationEndEvent{3, 2});
  Wait(1);
  EXPECT_EQ(vibrations, 5);
}

}  // namespace
}  // namespace loramel
