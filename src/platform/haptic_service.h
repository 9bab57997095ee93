#pragma once

#include "engine/tween/routine.h"
#include "host/haptics.h"

namespace loramel {

struct LevelToMenuParticleAnimationEndEvent;

// The one table of which happening is felt how. Nothing is while the player's vibration switch is off.
class HapticService : public Owner {
 public:
  HapticService();

  void Vibrate(HapticType type) const;

 private:
  template <class... Events>
  void VibrateOn(HapticType type);
  void OnOrbArrived(const LevelToMenuParticleAnimationEndEvent& orb);
  Routine Pulse() const;

  // Runs from the first orb of a level's end to the last.
  RoutineHandle _pulse;
};

}  // namespace loramel
