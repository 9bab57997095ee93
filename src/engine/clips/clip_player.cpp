/*
 * Poses a subtree from a named clip. `Play` picks the clip and switches updates on, and both it
 * and the frame update go through `Seek`, which turns a time into a pose without regard to the
 * pose before. `_current` points into `_clips`, whose map keeps its entries in place while others
 * are added.
 */
#include "engine/clips/clip_player.h"

#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"

namespace loramel {
namespace {

// Keeps a seek to the very start of a frame from falling just short of it.
constexpr float FRAME_TOLERANCE = 0.001f;

void Apply(Node& node, AnimationClip::Property property, float value) {
  using enum AnimationClip::Property;
  switch (property) {
    case X: return node.SetX(value);
    case Y: return node.SetY(value);
    case WIDTH: return node.SetWidth(value);
    case HEIGHT: return node.SetHeight(value);
    case SCALE: return node.SetScale(value);
    case SCALE_X: return node.SetScale({value, node.Scale().y});
    case SCALE_Y: return node.SetScale({node.Scale().x, value});
    case ROTATION: return node.SetRotation(value);
    // A canvas group, once there, takes the alpha in place of the graphic. A node with neither is
    // given a group.
    case ALPHA:
      if (auto* graphic = node.Get<Graphic>(); graphic && !node.Get<CanvasGroup>()) return graphic->SetAlpha(value);
      return node.GetOrAdd<CanvasGroup>().SetAlpha(value);
  }
}

}  // namespace

void ClipPlayer::AddClip(std::string name, AnimationClip clip) {
  if (clip.duration <= 0) Fail("The clip \"{}\" has no duration.", name);
  // Checked here once, while `Seek` looks nodes up afresh and skips one that has gone since.
  for (const auto& track : clip.tracks) {
    if (!Target(track.node)) Fail("The clip \"{}\" moves \"{}\", which is not there.", name, track.node);
  }
  for (const auto& flipbook : clip.flipbooks) {
    const Node* node = Target(flipbook.node);
    if (!node || !node->Get<Image>() || flipbook.frames.empty()) {
      Fail("The clip \"{}\" needs frames and an image on \"{}\".", name, flipbook.node);
    }
  }
  _clips.insert_or_assign(std::move(name), std::move(clip));
}

void ClipPlayer::Play(std::string_view name, float fromSeconds) {
  _current = &Named(name);
  SetPlaying(true);
  Seek(fromSeconds);
}

void ClipPlayer::Seek(float seconds) {
  if (!_current) return;
  const AnimationClip& clip = *_current;
  _elapsed = clip.loop ? Repeat(seconds, clip.duration) : std::clamp(seconds, 0.0f, clip.duration);
  for (const auto& track : clip.tracks) {
    if (Node* node = Target(track.node)) Apply(*node, track.property, track.curve.At(_elapsed));
  }
  for (const auto& [name, frames] : clip.flipbooks) {
    // With 4 frames over 2 seconds, 0.5 gives 1.001 and so frame 1. The very end gives 4, which is
    // held to the last index, 3.
    const auto frame = static_cast<size_t>(_elapsed / clip.duration * frames.size() + FRAME_TOLERANCE);
    const Node* node = Target(name);
    if (Image* image = node ? node->Get<Image>() : nullptr)
      image->SetSprite(frames[std::min(frame, frames.size() - 1)]);
  }
}

void ClipPlayer::OnUpdate(float deltaTime) {
  if (_speed == 0) return;
  Seek(_elapsed + deltaTime * _speed);
  // `Seek` has clamped the time to exactly 0 or the duration, so equality is enough. A clip run
  // backwards from 0 stops at its first update.
  if (!_current->loop && _elapsed == (_speed > 0 ? _current->duration : 0)) Stop();
}

const AnimationClip& ClipPlayer::Named(std::string_view name) const {
  const auto clip = _clips.find(name);
  if (clip == _clips.end()) Fail("{} has no clip \"{}\".", GetNode().Path(), name);
  return clip->second;
}

void ClipPlayer::SetPlaying(bool playing) {
  _playing = playing;
  SetWantsUpdates(playing);
}

}  // namespace loramel
