#pragma once

#include "payloads/sound_type.h"

namespace loramel {

// Moments that the player may hear or feel. Screens announce them; the audio and haptic listeners decide what each
// does.

// Music
struct PlayGameplayMusicEvent {};
struct SetMusicToDefaultEvent {};
struct UnpauseMusicAfterAdEvent {};
struct LowerMusicSoundEvent {
  // Of the fade, in seconds.
  float duration = 0;
};

// Buttons and popups
struct ButtonClickSoundEvent {};
struct ButtonClickHapticEvent {};
struct PopupOpenSoundEvent {};
struct PopupCloseSoundEvent {};

// The level
struct HintHitEvent {};
struct ExtraWordHitEvent {};
struct KeyWordRocketLaunchSoundEvent {};
struct KeyWordRocketExplosionSoundEvent {};
// The rocket bursts a second time this many seconds after that event.
constexpr float KEY_WORD_ROCKET_SECOND_EXPLOSION_DELAY = 0.55f;
struct LevelTypeIntroFlySoundEvent {};
struct LevelTypeItemHitEvent {};
struct WordleLetterRevealHitSoundEvent {};
struct WordleLetterLandedHapticEvent {};
struct LevelEndLogoAppearSoundEvent {};
struct LevelEndOrbsAppearSoundEvent {};

// The menu
struct MenuSwipeSoundEvent {};
struct PlayButtonAppearEvent {};
struct PlayButtonShineEvent {};
struct PlayButtonHitEvent {};
struct FirstOrbHitSoundEvent {};
struct FlowerStageUpSoundEvent {};
struct FlowerStageUpShakeEvent {};
struct FlowerClaimSoundEvent {};
struct FlowerClaimShakeEvent {};
struct FlowerClaimedEvent {};
struct SectionTransitionSoundEvent {};

// Rewards
struct CoinHitEvent {};
struct RewardBoxEarnedEvent {};
struct GiftBoxAnimStartedEvent {};
struct GiftBoxMovementSoundEvent {};
struct GiftBoxHitGroundEvent {};
struct RewardItemAppearEvent {};
struct RewardItemDisappearEvent {};
struct RewardItemHitHolderEvent {};
struct ScaleItemClaimSoundEvent {};
struct RewardTickSoundEvent {};

// Live events
struct MenuItemHitEvent {};
struct DailyTaskMenuItemHitEvent {};
struct DailyTaskCompletedSoundEvent {};
struct DailyWordMasterMenuItemHitEvent {};
struct DailyWordMasterQuestRewardScaleUpEvent {};
struct DailyWordMasterQuestRewardTickUpEvent {};
struct WeekendEventMenuItemHitEvent {};
struct SpinWheelWindSoundEvent {};
struct SpinWheelPinClickEvent {};
struct SpinWheelRewardClaimStartEvent {};
struct SpinWheelRewardBumpEvent {};
struct SpinWheelRewardCoinBumpEvent {};
struct WeeklyContestSingleRewardClaimSoundEvent {};
struct VersusLightHapticEvent {};
struct VersusSoundEvent {
  SoundType soundType = SoundType::PVP_CLASH;
};

}  // namespace loramel
