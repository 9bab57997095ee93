/*
 * Reads the template key "clips" into a `ClipPlayer` on the node. A member's settings and tracks
 * become an `AnimationClip`, which the player checks against the nodes that are there by then, so
 * the nodes and images it moves have to exist before this runs. A clip may be set to start at
 * once.
 */
#include "engine/clips/clip_components.h"

#include "engine/clips/clip_player.h"
#include "engine/render/render_components.h"
#include "engine/templates/template_library.h"

namespace loramel {
namespace {

using enum AnimationClip::Property;

constexpr std::pair<std::string_view, AnimationClip::Property> PROPERTY_NAMES[] = {{"x", X},
                                                                                   {"y", Y},
                                                                                   {"width", WIDTH},
                                                                                   {"height", HEIGHT},
                                                                                   {"scale", SCALE},
                                                                                   {"scaleX", SCALE_X},
                                                                                   {"scaleY", SCALE_Y},
                                                                                   {"rotation", ROTATION},
                                                                                   {"alpha", ALPHA}};

// One entry can drive several properties of its node: "x" and "alpha" together give two tracks
// with the same node name. Frames become a separate flipbook.
void ReadTracks(const Properties& tracks, AnimationClip& clip) {
  const auto node = tracks.Get<std::string>("node", "");
  for (const auto& [name, property] : PROPERTY_NAMES) {
    if (const Properties* keys = tracks.Find(name)) clip.tracks.push_back({node, property, keys->As<Curve>()});
  }
  if (const Properties* frames = tracks.Find("frames")) {
    AnimationClip::Flipbook& flipbook = clip.flipbooks.emplace_back(node);
    for (const Properties& frame : frames->Items()) flipbook.frames.push_back(ReadSprite(frame));
  }
  tracks.RejectUnreadKeys();
}

void AddClips(Node& node, const Properties& clips) {
  auto& player = node.Add<ClipPlayer>();
  for (const auto& member : clips.Members()) {
    const std::string& name = member.first;
    const Properties& properties = clips[name];
    AnimationClip clip{.duration = properties["duration"].As<float>(), .loop = properties.Get("loop", false)};
    for (const Properties& tracks : properties["tracks"].Items()) ReadTracks(tracks, clip);
    // The clip has to be added before `Play` can find it by name. When several are marked to
    // autoplay, each takes its first pose in turn and the last one keeps playing.
    player.AddClip(name, std::move(clip));
    if (properties.Get("autoplay", false)) player.Play(name);
    properties.RejectUnreadKeys();
  }
}

}  // namespace

void RegisterClipComponents(TemplateLibrary& library) { library.Register("clips", AddClips); }

}  // namespace loramel
