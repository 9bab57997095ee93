/*
 * Connects bus events to calls on the `AudioManager`. The constructor makes the subscriptions, one
 * group of events after another, and the handlers keep no state of their own. Most of the table
 * needs only a fixed sound for an event and goes through `Play` or `PlayLater`; music, swipes and
 * versus sounds call the manager directly.
 */
#include "platform/audio/audio_event_listener.h"

#include "core/services/event_bus.h"
#include "payloads/feedback.h"
#include "payloads/level.h"
#include "platform/audio/audio_manager.h"

namespace loramel {
namespace {

using enum SoundType;
using enum GroupSoundPlayType;

constexpr float LEVEL_START_DUCK_SECONDS = 3;
constexpr float MUSIC_RETURN_SECONDS = 1;
constexpr float WIND_DELAY = 0.15f;

}  // namespace

// Makes one subscription for each event type in the list, with the same sound for them. The sound
// is captured by value, since the handler runs long after this call has returned. The event's own
// data is ignored.
template <class... Events>
void AudioManagerEventListener::Play(SoundType sound) {
  (Subscribe<Events>(*this, [this, sound] { _audio.PlaySound(sound); }), ...);
}

// Each event starts a delay of its own, so two events in quick succession give two sounds, and the
// second does not restart the first.
template <class Event>
void AudioManagerEventListener::PlayLater(SoundType sound, float seconds) {
  Subscribe<Event>(*this, [=, this] { Delay(*this, seconds, [=, this] { _audio.PlaySound(sound); }); });
}

// The reference is bound once, so the `AudioManager` must be registered before this listener is
// made and must outlive it.
AudioManagerEventListener::AudioManagerEventListener() : _audio(Service<AudioManager>()) {
  ListenForMusic();
  ListenToSwipes();
  ListenToLevels();
  ListenToMenuAndRewards();
  ListenToLiveEvents();
}

void AudioManagerEventListener::ListenForMusic() {
  Subscribe<PlayGameplayMusicEvent>(*this, [this] { _audio.PlayNextMainTheme(); });
  // The same event also plays the start sound in `ListenToLevels`; here it only dips the music,
  // which climbs back over three seconds.
  Subscribe<LevelStartEvent>(*this, [this] { _audio.DuckMusic(LEVEL_START_DUCK_SECONDS); });
  // Stays lowered after the fade, until `SetMusicToDefaultEvent` brings the volume back.
  Subscribe<LowerMusicSoundEvent>(*this, [this](const auto& event) { _audio.LowerMusic(event.duration); });
  Subscribe<SetMusicToDefaultEvent>(*this, [this] { _audio.SetMusicToDefaultVolume(MUSIC_RETURN_SECONDS); });
  Subscribe<UnpauseMusicAfterAdEvent>(*this, [this] { _audio.OnUnpauseMusicEventReceived(); });
}

void AudioManagerEventListener::ListenToSwipes() {
  // The select sounds follow the length of the swipe. In an ordered group with enough sounds,
  // three letters and one step back play the entries 0, 1, 2 and 1. A change of direction repeats
  // the current entry, and submitting the word resets the group for the next swipe.
  Subscribe<LetterSelectedEvent>(*this, [this] { _audio.PlayGroupSound(WORD_SELECT, FORWARD); });
  Subscribe<LetterDeselectedEvent>(*this, [this] { _audio.PlayGroupSound(WORD_SELECT, BACKWARD); });
  Subscribe<LetterDirectionChangedEvent>(*this, [this] { _audio.PlayGroupSound(WORD_SELECT, SAME_AS_LAST); });
  Subscribe<OnWordSubmittedEvent>(*this, [this] { _audio.ResetSoundGroupPlayIndex(WORD_SELECT); });
  Play<WordFoundEvent>(WORD_FOUND);
  Play<ExtraWordFoundEvent>(EXTRA_WORD_FOUND);
  Play<WordFailedEvent, WordInvalidEvent, WordFoundAgainEvent>(WORD_FAILED);
}

void AudioManagerEventListener::ListenToLevels() {
  Play<LevelStartEvent>(LEVEL_START);
  Play<HintHitEvent>(HINT);
  Play<SecondHintUsedEvent>(SECOND_HINT);
  Play<ShuffleUsedEvent>(SHUFFLE);
  PlayLater<WindyWordFoundEvent>(WINDY_WORD_FOUND, WIND_DELAY);
  Play<KeyWordRocketLaunchSoundEvent>(KEY_WORD_ROCKET_LAUNCH);
  Play<KeyWordRocketExplosionSoundEvent>(KEY_WORD_ROCKET_EXPLOSION);
  // The second sound from the same event: the explosion plays at once and the cluster follows
  // after the delay.
  PlayLater<KeyWordRocketExplosionSoundEvent>(KEY_WORD_ROCKET_EXPLOSION_CLUSTER,
                                              KEY_WORD_ROCKET_SECOND_EXPLOSION_DELAY);
  Play<LevelTypeIntroFlySoundEvent>(REWARD_COLLECT_DISAPPEAR);
  Play<LevelTypeItemHitEvent>(LEVEL_TYPE_ITEM_HIT);
  Play<WordleLetterRevealHitSoundEvent>(WORDLE_LETTER_HIT);
  Play<LevelEndLogoAppearSoundEvent>(LEVEL_END_LOGO);
  Play<LevelEndOrbsAppearSoundEvent>(LEVEL_END_ORB_APPEAR);
}

void AudioManagerEventListener::ListenToMenuAndRewards() {
  Play<ButtonClickSoundEvent>(BUTTON_CLICK);
  Play<MenuSwipeSoundEvent>(MENU_SWIPE);
  Play<PlayButtonAppearEvent>(BUTTON_APPEAR);
  Play<PlayButtonShineEvent, PlayButtonHitEvent, RewardTickSoundEvent>(BUTTON_SHINE);
  Play<FirstOrbHitSoundEvent>(ORB_HIT);
  Play<FlowerStageUpSoundEvent>(FLOWER_STAGE_UP);
  Play<FlowerClaimSoundEvent>(FLOWER_CLAIM);
  Play<SectionTransitionSoundEvent>(SECTION_TRANSITION);
  Play<CoinHitEvent>(COIN_HIT);
  Play<RewardBoxEarnedEvent>(REWARD_BOX_EARNED);
  Play<GiftBoxMovementSoundEvent>(GIFT_BOX_MOVEMENT);
  Play<RewardItemAppearEvent>(REWARD_ITEM_APPEAR);
  Play<RewardItemDisappearEvent>(REWARD_COLLECT_DISAPPEAR);
  Play<RewardItemHitHolderEvent, ScaleItemClaimSoundEvent>(REWARD_ITEM_HIT);
}

void AudioManagerEventListener::ListenToLiveEvents() {
  Play<DailyWordMasterMenuItemHitEvent, DailyTaskMenuItemHitEvent, WeekendEventMenuItemHitEvent>(MENU_EVENT_ITEM_HIT);
  Play<DailyWordMasterQuestRewardScaleUpEvent, SpinWheelRewardBumpEvent>(DAILY_WORD_MASTER_QUEST_REWARD_CLAIM);
  Play<DailyTaskCompletedSoundEvent>(DAILY_TASK_REWARD_CLAIM);
  Play<SpinWheelWindSoundEvent>(SPINWHEEL_WIND_SOUND);
  Play<SpinWheelPinClickEvent>(SPINWHEEL_CLICK);
  Play<SpinWheelRewardClaimStartEvent>(SPINWHEEL_STOP);
  Play<SpinWheelRewardCoinBumpEvent>(SPINWHEEL_COIN_BUMP);
  // The event names its own sound, so `Play`, which fixes the sound when it subscribes, does not
  // fit here.
  Subscribe<VersusSoundEvent>(*this, [this](const auto& event) { _audio.PlaySound(event.soundType); });
}

}  // namespace loramel
