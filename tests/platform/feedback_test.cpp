/*
 * Checks which sounds and vibrations follow from game events, at two depths. Events go through the
 * audio listener to AudioManager, which plays clips on whichever audio device is registered. The
 * first fixture uses the host's silent device and its signals, which suits volume, turn-taking and
 * timing. The second puts a recording wrapper around the real mixer, so a clip counts only if the
 * mixer accepts it, and then looks for sound in the samples the mixer writes to a file.
 */
#include "payloads/feedback.h"

#include <thread>

#include "engine/audio/mixer_audio_device.h"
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
  // The recorded name is the clip's file name without folder or extension, which is the form the
  // expectations use.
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
  // The direction change sounds the current note without climbing, the two letters give 0 and 1,
  // and the two removals give 0 and 0, as the scale does not go below its foot.
  EXPECT_THAT(heard, ElementsAre("word_select_0", "word_select_0", "word_select_1", "word_select_0", "word_select_0"));
  // Twenty letters are more than the scale has notes, so it must stay on the last, number 11.
  for (int letter = 0; letter < 20; ++letter) Fire<LetterSelectedEvent>();
  EXPECT_EQ(heard.back(), "word_select_11");
  // Submitting the word is what brings the scale back to its foot.
  Fire<OnWordSubmittedEvent>();
  Fire<LetterSelectedEvent>();
  EXPECT_EQ(heard.back(), "word_select_0");
}

TEST_F(FeedbackTest, EffectsAreDroppedWhenSwitchedOffOrAllSourcesAreBusy) {
  Prefs::SetBool(SOUND, false);
  Fire<CoinHitEvent>();
  EXPECT_THAT(heard, IsEmpty());
  Prefs::SetBool(SOUND, true);
  // Each effect now keeps its source for good, so the coins beyond the number of sources are
  // dropped rather than queued. The loop has to fire more often than there are sources, or the
  // count would not be reached.
  speaker.effectsNeverEnd = true;
  for (int coin = 0; coin < 30; ++coin) Fire<CoinHitEvent>();
  EXPECT_THAT(heard, SizeIs(AudioManager::EFFECT_SOURCE_COUNT));
}

TEST_F(FeedbackTest, ThemesTakeTurnsEvenInSilence) {
  // The two events in silence still use up their turns, music_0 and music_1. PlayMusic then starts
  // the current theme, music_1, and the next two events give music_2 and, after wrapping round,
  // music_0.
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
  // The drop to 0.4 is immediate, with no frame in between, while the return to 0.6 takes time.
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
  // Half a second is too early for the second burst and 0.6 is enough, which puts the delay
  // between the two.
  Wait(0.5f);
  EXPECT_THAT(heard, SizeIs(1));
  Wait(0.1f);
  EXPECT_THAT(heard, ElementsAre("key_word_rocket_explosion", "key_word_rocket_explosion_cluster"));
  EXPECT_EQ(vibrations, 2);
}

TEST_F(FeedbackTest, ThePulseEndsWithTheLastOrbEvenWhenItIsTheFirst) {
  // The event carries the number of orbs and the index of the one that arrived. Here the first is
  // also the last, so the pulse must end after a single vibration, even though a whole second
  // follows.
  Fire(LevelToMenuParticleAnimationEndEvent{1, 0});
  Wait(1);
  EXPECT_EQ(vibrations, 1);
  Fire(LevelToMenuParticleAnimationEndEvent{3, 0});
  Wait(0.25f);
  // Index 2 of 3 is the last orb and stops the pulse begun by index 0. This run adds four
  // vibrations to the earlier one, and the wait afterwards would expose a pulse that went on.
  Fire(LevelToMenuParticleAnimationEndEvent{3, 2});
  Wait(1);
  EXPECT_EQ(vibrations, 5);
}

// The real mixer, which writes its mix to a file. Remembers which clips it really began to play.
std::unique_ptr<AudioDevice> OpenWritingMixer(const std::filesystem::path& mixFile) {
  // SDL looks at these variables when the audio device is opened, so they must be set first. The
  // disk driver writes raw samples to the named file instead of playing them.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
  return OpenAudioDevice();
}

// Made after the mixer, so that the game's sources play through it.
class ListeningDevice final : public AudioDevice {
 public:
  explicit ListeningDevice(std::unique_ptr<AudioDevice> mixer) : _mixer(std::move(mixer)) {}

  void Preload(const std::string& clip) override { _mixer->Preload(clip); }
  Voice Start(const std::string& clip, float volume, bool loop) override {
    const Voice voice = _mixer->Start(clip, volume, loop);
    // NONE means the mixer did not start the clip, so a missing or unplayable file shows up as a
    // missing name in the list.
    if (voice != Voice::NONE) heard.push_back(std::filesystem::path(clip).stem());
    // Every row gets free channels, however long the one before it sounds.
    if (cutsEffects && !loop) _mixer->Stop(voice);
    return voice;
  }
  void Stop(Voice voice) override { _mixer->Stop(voice); }
  void SetPaused(Voice voice, bool paused) override { _mixer->SetPaused(voice, paused); }
  void SetVolume(Voice voice, float volume) override { _mixer->SetVolume(voice, volume); }
  bool IsActive(Voice voice) const override { return _mixer->IsActive(voice); }

  std::vector<std::string> heard;
  // Only effects are cut, loops go on. A test that wants to hear an effect in the mix must switch
  // this off.
  bool cutsEffects = true;

 private:
  std::unique_ptr<AudioDevice> _mixer;
};

// Gives each event type a plain function, so that a table row can name it without a lambda. The
// event is fired with its default values, and rows that need a payload use a lambda instead.
template <class Event>
void Happen() {
  Fire<Event>();
}

class AudibleFeedbackTest : public PlatformFixture {
 protected:
  AudibleFeedbackTest() {
    RegisterService<AudioManager>();
    RegisterService<AudioManagerEventListener>();
  }

  // The whole samples that the mixer has written since the last call.
  std::string NewMix() {
    // The file may not exist yet, which counts as an empty mix.
    const std::string mix = ReadFile(mixFile).value_or("");
    // The end is rounded down to a whole sample and kept for the next call. If the file has 4097
    // bytes, this call stops at 4096 and the odd byte is left until its partner has been written.
    const size_t from = std::exchange(_mixRead, mix.size() - mix.size() % sizeof(int16_t));
    return mix.substr(from, _mixRead - from);
  }

  // Has to stay above speaker, whose initialiser uses it, since members are initialised in the
  // order they are declared.
  const std::filesystem::path mixFile = folder.Path() / "mix.raw";
  // Registered while the members are initialised, so it is in place before the constructor body
  // registers AudioManager.
  ListeningDevice& speaker = RegisterService<ListeningDevice>(OpenWritingMixer(mixFile));

 private:
  size_t _mixRead = 0;
};

TEST_F(AudibleFeedbackTest, EveryHappeningThatCallsForASoundIsHeardThroughTheRealMixer) {
  // The order of the letter rows matters, because the scale carries over from one row to the next:
  // two letters reach note 1, the direction change repeats it and the removal steps back to 0. The
  // music row expects the first theme, so no other music event may come before it.
  const std::vector<std::pair<std::function<void()>, std::string>> rows = {
      {Happen<PlayGameplayMusicEvent>, "music_0"},
      {Happen<ExtraWordFoundEvent>, "extra_word_found"},
      {Happen<HintHitEvent>, "hint"},
      {Happen<ShuffleUsedEvent>, "shuffle"},
      {Happen<SecondHintUsedEvent>, "second_hint"},
      {Happen<ButtonClickSoundEvent>, "button_click"},
      {Happen<WordFoundEvent>, "word_found"},
      {Happen<CoinHitEvent>, "coin_hit"},
      {Happen<WordFailedEvent>, "word_failed"},
      {Happen<WordInvalidEvent>, "word_failed"},
      {Happen<WordFoundAgainEvent>, "word_failed"},
      {Happen<LetterSelectedEvent>, "word_select_0"},
      {Happen<LetterSelectedEvent>, "word_select_1"},
      {Happen<LetterDirectionChangedEvent>, "word_select_1"},
      {Happen<LetterDeselectedEvent>, "word_select_0"},
      {Happen<FirstOrbHitSoundEvent>, "orb_hit"},
      {Happen<RewardItemAppearEvent>, "reward_item_appear"},
      {Happen<RewardItemDisappearEvent>, "reward_collect_disappear"},
      {Happen<RewardItemHitHolderEvent>, "reward_item_hit"},
      {Happen<MenuSwipeSoundEvent>, "menu_swipe"},
      {Happen<PlayButtonAppearEvent>, "button_appear"},
      {Happen<PlayButtonShineEvent>, "button_shine"},
      {Happen<PlayButtonHitEvent>, "button_shine"},
      {Happen<GiftBoxMovementSoundEvent>, "gift_box_movement"},
      {Happen<LevelEndLogoAppearSoundEvent>, "level_end_logo"},
      {Happen<LevelEndOrbsAppearSoundEvent>, "level_end_orb_appear"},
      {Happen<LevelStartEvent>, "level_start"},
      {Happen<RewardBoxEarnedEvent>, "reward_box_earned"},
      {Happen<SectionTransitionSoundEvent>, "section_transition"},
      {Happen<FlowerStageUpSoundEvent>, "flower_stage_up"},
      {Happen<FlowerClaimSoundEvent>, "flower_claim"},
      {Happen<DailyWordMasterMenuItemHitEvent>, "menu_event_item_hit"},
      {Happen<DailyTaskMenuItemHitEvent>, "menu_event_item_hit"},
      {Happen<WeekendEventMenuItemHitEvent>, "menu_event_item_hit"},
      {Happen<DailyWordMasterQuestRewardScaleUpEvent>, "daily_word_master_quest_reward_claim"},
      {Happen<DailyTaskCompletedSoundEvent>, "daily_task_reward_claim"},
      {Happen<RewardTickSoundEvent>, "button_shine"},
      {Happen<ScaleItemClaimSoundEvent>, "reward_item_hit"},
      {Happen<KeyWordRocketLaunchSoundEvent>, "key_word_rocket_launch"},
      {Happen<LevelTypeIntroFlySoundEvent>, "reward_collect_disappear"},
      {Happen<LevelTypeItemHitEvent>, "level_type_item_hit"},
      {Happen<SpinWheelPinClickEvent>, "spinwheel_click"},
      {Happen<WordleLetterRevealHitSoundEvent>, "wordle_letter_hit"},
      {Happen<SpinWheelRewardBumpEvent>, "daily_word_master_quest_reward_claim"},
      {Happen<SpinWheelRewardCoinBumpEvent>, "spinwheel_coin_bump"},
      {Happen<SpinWheelRewardClaimStartEvent>, "spinwheel_stop"},
      {Happen<SpinWheelWindSoundEvent>, "spinwheel_wind_sound"},
      {[] { Fire(VersusSoundEvent{SoundType::PVP_VICTORY}); }, "pvp_victory"},
      {[] { Fire(VersusSoundEvent{SoundType::VERSUS_OPPONENT_SEARCH_1}); }, "versus_opponent_search_1"},
  };
  for (const auto& [fire, clip] : rows) {
    speaker.heard.clear();
    fire();
    // Demands exactly one clip, so an event that sets off a second sound at once fails as well.
    EXPECT_THAT(speaker.heard, ElementsAre(clip));
  }

  // These need time to pass before their list is complete, as the rocket's second burst comes more
  // than half a second after the first.
  const std::pair<std::function<void()>, std::vector<std::string>> laterRows[] = {
      {Happen<WindyWordFoundEvent>, {"windy_word_found"}},
      {Happen<KeyWordRocketExplosionSoundEvent>, {"key_word_rocket_explosion", "key_word_rocket_explosion_cluster"}},
  };
  for (const auto& [fire, clips] : laterRows) {
    speaker.heard.clear();
    fire();
    Wait(0.6f);
    EXPECT_EQ(speaker.heard, clips);
  }

  speaker.heard.clear();
  // Both popup events are meant to stay silent.
  Fire<PopupOpenSoundEvent>();
  Fire<PopupCloseSoundEvent>();
  EXPECT_THAT(speaker.heard, IsEmpty());
}

TEST_F(AudibleFeedbackTest, TheMixCarriesTheSound) {
  using namespace std::chrono_literals;
  // Samples are 16-bit, so the loudest possible value is 32768 and this is about three percent of
  // it.
  constexpr int AUDIBLE = 1000;
  // The mixer writes in real time, so this listens for a while.
  const auto loudestWithin = [this](std::chrono::milliseconds patience) {
    int peak = 0;
    // Stops as soon as something audible turns up, so the full patience is spent only on silence.
    for (const auto end = std::chrono::steady_clock::now() + patience;
         peak < AUDIBLE && std::chrono::steady_clock::now() < end;) {
      // A real sleep, because the simulated time of Wait does not make the mixer write any faster.
      std::this_thread::sleep_for(50ms);
      const std::string mix = NewMix();
      for (size_t at = 0; at < mix.size(); at += sizeof(int16_t)) {
        int16_t sample;
        // Copying the bytes avoids reading a sample through a pointer of the wrong type or
        // alignment.
        std::memcpy(&sample, mix.data() + at, sizeof sample);
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(int{sample}));
      }
    }
    return peak;
  };
  // Establishes that the mix is quiet beforehand. Otherwise the loud result below would prove
  // nothing about the effect.
  EXPECT_LT(loudestWithin(250ms), AUDIBLE);
  // With cutting left on, the wrapper would stop the effect the moment it began and the mix would
  // stay silent.
  speaker.cutsEffects = false;
  Fire<WordFoundEvent>();
  EXPECT_GE(loudestWithin(3s), AUDIBLE);
}

}  // namespace
}  // namespace loramel
