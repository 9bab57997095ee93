/*
 * Subscribes to game events and turns each into a vibration of a fixed strength. All of them end
 * in Vibrate, which asks the player's preference and then fires the host's signal. The orbs at a
 * level's end are the exception to one event, one vibration: they start and stop a repeating
 * pulse.
 */
#include "platform/haptic_service.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "host/host.h"
#include "payloads/feedback.h"
#include "payloads/level.h"

namespace loramel {
namespace {

using enum HapticType;

constexpr float PULSE_SECONDS = 0.1f;

}  // namespace

// Makes one subscription for each event type in the pack.
template <class... Events>
void HapticService::VibrateOn(HapticType type) {
  (Subscribe<Events>(*this, [this, type] { Vibrate(type); }), ...);
}

HapticService::HapticService() {
  VibrateOn<LetterSelectedEvent, LetterDeselectedEvent, CoinHitEvent, FlowerClaimedEvent, ButtonClickHapticEvent,
            PlayButtonHitEvent>(SELECTION);
  VibrateOn<KeyWordRocketLaunchSoundEvent, ExtraWordHitEvent, GiftBoxAnimStartedEvent, GiftBoxHitGroundEvent,
            DailyWordMasterQuestRewardScaleUpEvent, DailyWordMasterQuestRewardTickUpEvent, MenuItemHitEvent,
            SpinWheelRewardBumpEvent, SpinWheelRewardCoinBumpEvent, LevelTypeItemHitEvent,
            WordleLetterLandedHapticEvent, VersusLightHapticEvent>(LIGHT);
  VibrateOn<WordFoundEvent, HintHitEvent, KeyWordRocketExplosionSoundEvent, FlowerStageUpShakeEvent,
            FlowerClaimShakeEvent>(MEDIUM);

  // The table above already answers this event at once; this adds the second explosion's vibration
  // after the delay.
  Subscribe<KeyWordRocketExplosionSoundEvent>(
      *this, [this] { Delay(*this, KEY_WORD_ROCKET_SECOND_EXPLOSION_DELAY, [this] { Vibrate(MEDIUM); }); });
  Subscribe<LevelToMenuParticleAnimationEndEvent>(*this, &HapticService::OnOrbArrived);
  // Killed orbs may never report a last arrival, which would leave the pulse running.
  Subscribe<KillLevelEndOrbsEvent>(*this, [this] { _pulse.Stop(); });
}

void HapticService::Vibrate(HapticType type) const {
  // Read at every call, so the switch takes effect even in the middle of a pulse.
  if (PlayerPrefsManager::GetBool(PlayerPrefKeys::HAPTIC)) Host::Get().haptics.vibrated.Fire(type);
}

void HapticService::OnOrbArrived(const LevelToMenuParticleAnimationEndEvent& orb) {
  // The last is asked for first: a lone orb is both, and must not leave the pulse running.
  if (orb.currentIndex + 1 == orb.particleCount) {
    _pulse.Stop();
    Vibrate(SELECTION);
  } else if (orb.currentIndex == 0) {
    // Of five orbs, index 0 starts the pulse, 1 to 3 change nothing and 4 ends it.
    _pulse.Stop();
    _pulse = StartRoutine(*this, Pulse());
  }
}

Routine HapticService::Pulse() const {
  while (true) {
    Vibrate(SELECTION);
    co_await Seconds(PULSE_SECONDS);
  }
}

}  // namespace loramel
