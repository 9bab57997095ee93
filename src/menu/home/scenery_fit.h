#pragma once

#include "engine/render/image.h"

namespace loramel {

// Shows a section's scenery so that it covers the window. Its node's pivot is where the lawn begins, and growing about
// that keeps the pot on the grass. A window much wider than the canvas gets the scenery laid out for wide windows, when
// there is one, so that the sky, the sun and the landmarks stay whole and in proportion instead of a portrait picture
// blown up until it covers the sides.
class SceneryFit final : public Component {
 public:
  explicit SceneryFit(Node& node);

  void Show(SpritePtr portrait, SpritePtr wide);
  // Pictures of the game's art, by name; only the one that the window needs is loaded.
  void ShowArt(std::string portrait, std::string wide);

 private:
  void Fit();
  SpritePtr Chosen(bool isWide) const;

  Image& _image;
  SpritePtr _portrait;
  SpritePtr _wide;
  std::string _portraitName;
  std::string _wideName;
};

}  // namespace loramel
