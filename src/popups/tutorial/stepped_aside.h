#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace loramel {

// Parts of a screen that moved out of a lesson's way, and where they stood. A lesson moves them into the free height
// around them and, where that is not enough, shrinks them a little; as it closes they go back.
class SteppedAside {
 public:
  // Smaller than this a board would read as another board. A lesson that would need more leaves the rest covered.
  static constexpr float MIN_SCALE = 0.6f;

  SteppedAside() = default;
  SteppedAside(const SteppedAside&) = delete;
  SteppedAside& operator=(const SteppedAside&) = delete;
  ~SteppedAside() { Settle(); }

  // Scales `node` by `scale` about its pivot, and then moves it by `worldDy`. A node moved before keeps its first
  // place.
  void Step(Node& node, float worldDy, float scale, float seconds, const Owner& owner);
  // Each back where it stood, as part of the caller's sequence.
  void Return(const Sequence& sequence, float seconds) const;
  // Each back where it stood, by a motion of its own that outlives this.
  void Release(float seconds);
  // Each back where it stood at once.
  void Settle();
  bool IsEmpty() const { return _places.empty(); }

 private:
  struct Place {
    Handle<Node> node;
    float y;
    Vec2 scale;
  };
  std::vector<Place> _places;
};

}  // namespace loramel
