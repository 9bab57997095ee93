#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/render/image.h"
#include "payloads/scenery.h"

namespace loramel {

// Shows a section's scenery so that it covers the window. Its node's pivot is where the lawn begins, and growing about
// that keeps the pot on the grass. Of the scenery's compositions it shows the one whose landmarks stand farthest apart
// that the window still sees whole, grown to the window's width: a tall window gets the portrait picture, a square one
// the landmarks a little apart, a wide one the panorama. Where a window being resized passes from one to the next, the
// one before fades out over it, so that the picture never jumps; where the window jumps in size, the one before keeps
// about the size that it stood at, and the new one shows around it as it fades.
class SceneryFit final : public Component {
 public:
  explicit SceneryFit(Node& node);

  // The composition that the window needs is shown at once, and the others are made ready for a resize.
  void Show(const SceneryPictures& pictures);
  // Pictures of the game's art by name, in the compositions' order; only the one that the window needs is loaded.
  void ShowArt(std::array<std::string, SCENERY_COMPOSITIONS.size()> names);

 private:
  void Fit(bool fades);
  // The composition for a window this many canvas units wide, of those that there is a picture of.
  size_t Chosen(float windowWidth) const;
  SpritePtr Picture(size_t composition) const;
  void FadeOutCurrent();
  // Grows a picture about its lawn until it covers the window, or to `mostScale`.
  static void Cover(Node& scenery, float mostScale = std::numeric_limits<float>::infinity());

  Image& _image;
  SceneryPictures _pictures;
  std::array<std::string, SCENERY_COMPOSITIONS.size()> _names;
  Handle<Node> _fading;
  // The picture giving way's scale as it began to fade.
  float _fadingFrom = 1;
};

}  // namespace loramel
