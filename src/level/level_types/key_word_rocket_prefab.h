#pragma once

#include "engine/templates/view.h"

namespace loramel {

class Image;
class ParticleSystem;
class Trail;

// The rocket that a found key word launches: it dims the screen, flies the curve that its template's control points
// give, and bursts. It serves one flight and then destroys itself.
class KeyWordRocketPrefab final : public Component {
 public:
  static constexpr const char* TEMPLATE = "Level/KeyWord/Rocket";

  explicit KeyWordRocketPrefab(Node& node) : Component(node), _view(node) {}

  // `onComplete` runs when the firework has had its moment.
  void Play(Vec2 startWorldPos, Action onComplete);

 private:
  struct Nodes : View {
    using View::View;
    Handle<Node> rocket = Bind("rocket");
    Handle<Image> rocketImage = Bind("rocketImage");
    Handle<Trail> trail = Bind("trail");
    Handle<ParticleSystem> trailParticles = Bind("trailParticles");
    Handle<ParticleSystem> firework = Bind("firework");
    Handle<Image> fadePanel = Bind("dim");
    std::vector<Handle<Node>> controlPoints = BindChildren<Node>("controlPoints");
  };

  void Launch();
  void UpdateFlight(float t);
  void Explode();

  Nodes _view;
  std::vector<Vec2> _bezierPoints;
};

}  // namespace loramel
