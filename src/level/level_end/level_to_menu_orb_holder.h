#pragma once

#include <vector>

#include "engine/particles/trail.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/tween/routine.h"

namespace loramel {

// An orb of light that a found word turns into at a level's end. It gathers on the word's highlight, drifts, then flies
// to the menu's flower and bursts. It leaves the level screen before it flies, so it outlasts that, and it destroys
// itself afterwards.
class LevelToMenuOrbHolder final : public Component {
 public:
  static constexpr std::string_view TEMPLATE = "Level/LevelEnd/Orb";
  static constexpr float SHRINK_SECONDS = 0.95f;

  struct Flight {
    // Of the curve, in world space. The last one is the target.
    std::vector<Vec2> controlPoints;
    Handle<Node> transitionCanvas;
    // Of the highlight that the glow starts as.
    Vec2 highlightSize{0};
    Color glowColor;
    // The flower is still a seedling, so the orbs keep closer together.
    bool firstStage = false;
    // Strays further, and comes back in line as it flies.
    bool forceBiggerShake = false;
    // Between gathering and flying.
    float movementDelay = 0;
  };

  explicit LevelToMenuOrbHolder(Node& node);

  Vec2 OrbImageSize() const { return _view.body->Size(); }
  void Animate(Flight flight, Action onArrival = nullptr);

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> body = Bind("iconImageHolder");
    Handle<Image> iconImage = Bind("icon");
    Handle<Image> iconGlowImage = Bind("iconGlow");
    Handle<Image> hitEffectImage = Bind("hitEffect");
    Handle<Trail> trailRenderer = Bind("trail");
  };

  void SetGlowSize(Vec2 size);
  Routine Live(Action onArrival);
  Tween CreationAnimation();
  void FlareTrail();
  void Drift();
  Tween MovementAnimation();
  Tween HitAnimation();

  Nodes _view;
  Flight _flight;
};

}  // namespace loramel
