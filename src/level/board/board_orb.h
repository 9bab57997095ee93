#pragma once

#include "core/pools/poolable.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/view.h"

namespace loramel {

// A glowing dot with a trail that flies to a letter and bursts there. Its node stands on that letter.
class BoardOrb : public IPoolable {
 public:
  explicit BoardOrb(Node& node);

  void SetColor(Color color);

 protected:
  struct OrbView : View {
    using View::View;
    Handle<Node> orb = Bind("orb");
    // What is seen of the orb, apart from its trails.
    Handle<Node> head = Bind("head");
    Handle<ParticleSystem> impact = Bind("impact");
  };

  // Shows the orb at the start, with no trail behind it yet.
  void Launch(Vec2 fromWorldPos, Vec2 targetWorldPos);

  OrbView _view;

 private:
  void Reset() override { GetNode().SetActive(false); }
};

// The hint's orb, which swings from the hint button to a word's first letter.
class BoardHintAnimationPrefab final : public BoardOrb {
 public:
  static constexpr const char* TEMPLATE = "Level/Board/HintOrb";

  using BoardOrb::BoardOrb;

  // The orb and its burst are scaled to the size of the dot that they bring.
  void PlayHintAnimation(Vec2 fromWorldPos, Vec2 targetWorldPos, float dotSize, Action onComplete);
};

// The orb of a hint attack, which runs along the found word and then spirals in on the letter that it marks.
class HintAttackOrbPrefab final : public BoardOrb {
 public:
  static constexpr const char* TEMPLATE = "Level/Board/HintOrb";

  using BoardOrb::BoardOrb;

  // `onComplete` runs at the impact, just before the flight ends.
  void Play(Vec2 wordStartWorldPos, Vec2 wordEndWorldPos, Vec2 targetWorldPos, bool spiralClockwise, float duration,
            Action onComplete);
};

}  // namespace loramel
