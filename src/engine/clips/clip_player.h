#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace loramel {

// An animation that is drawn up in keys rather than in code. Tracks name their node as `Node::Find` does, from the
// player's node; an empty name is that node itself.
struct AnimationClip {
  enum class Property { X, Y, WIDTH, HEIGHT, SCALE, SCALE_X, SCALE_Y, ROTATION, ALPHA };

  struct Track {
    std::string node;
    Property property;
    Curve curve;
  };

  // Pictures for a node's image, which share the clip's duration evenly.
  struct Flipbook {
    std::string node;
    std::vector<SpritePtr> frames;
  };

  float duration = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Flipbook> flipbooks;
};

// Plays one of its named clips at a time on its subtree. A clip that does not loop holds its last pose.
class ClipPlayer final : public Component {
 public:
  using Component::Component;

  // Throws when a track names a node that is not there.
  void AddClip(std::string name, AnimationClip clip);

  // Takes the pose at once. Throws for an unknown clip.
  void Play(std::string_view name, float fromSeconds = 0);
  void Seek(float seconds);
  // Keeps the present pose.
  void Stop() { SetPlaying(false); }

  // 0 freezes the clip and a negative speed runs it backwards. `Play` does not reset it.
  void SetSpeed(float speed) { _speed = speed; }
  float Speed() const { return _speed; }
  bool IsPlaying() const { return _playing; }
  float Elapsed() const { return _elapsed; }
  float Duration(std::string_view name) const { return Named(name).duration; }

 private:
  void OnUpdate(float deltaTime) override;

  const AnimationClip& Named(std::string_view name) const;
  Node* Target(const std::string& name) const { return name.empty() ? &GetNode() : GetNode().Find(name); }
  void SetPlaying(bool playing);

  std::map<std::string, AnimationClip, std::less<>> _clips;
  const AnimationClip* _current = nullptr;
  float _elapsed = 0;
  float _speed = 1;
  bool _playing = false;
};

}  // namespace loramel
