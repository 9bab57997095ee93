#pragma once

#include "engine/base/owner.h"
#include "events/competitive/versus/sequences/versus_effects.h"

namespace loramel {

class VersusArena;
struct VersusMainPopupView;

struct VersusScores {
  int user = 0;
  int bot = 0;

  bool operator==(const VersusScores&) const = default;
};

// The result's first show: the bars and the numbers move from the scores that the player saw last to the final ones,
// with sparks on the seam between the bars and a shine on the side that gained more.
class VersusScoreFill {
 public:
  VersusScoreFill(VersusMainPopupView& view, VersusArena& arena) : _view(view), _arena(arena) {}

  // Ends silently with the owner.
  void Play(const Owner& owner, VersusScores from, VersusScores to, Action onComplete);

 private:
  void FlashTheGainer(VersusScores from, VersusScores to);

  VersusMainPopupView& _view;
  VersusArena& _arena;
  VersusSeamParticleHelper _seam;
};

}  // namespace loramel
