#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "payloads/scenery.h"

namespace loramel {

class AssetBundle;

// The one asset that a bundle delivers. Each kind has a `Load` that gives null when the bundle does not hold one.
struct BundleAsset {
  virtual ~BundleAsset() = default;
};

// The pictures of a section. A small bundle has only the background and the final flower.
struct SectionAssetBundle : BundleAsset {
  std::string sectionId;
  SpritePtr background;
  // The scenery in every composition, `background` first; a small bundle has only that one.
  SceneryPictures scenery;
  SpritePtr gameHeaderFlowerSprite;
  std::vector<SpritePtr> flowerStageArray;
  SpritePtr finalFlowerSprite;
  SpritePtr flowerParticleSystemTexture;
  SpritePtr singleFlowerParticleTexture;
  Vec2 infoButtonCoordinates{0};

  static std::shared_ptr<const BundleAsset> Load(const AssetBundle& bundle, const std::string& name);
};

inline std::string SectionBundleName(const std::string& sectionId) { return "section" + sectionId; }
inline std::string SmallSectionBundleName(const std::string& sectionId) {
  return SectionBundleName(sectionId) + "_small";
}

struct DailyFlowerAssetBundle : BundleAsset {
  int dailyFlowerId = 0;
  SpritePtr dailyFlowerSprite;

  static std::shared_ptr<const BundleAsset> Load(const AssetBundle& bundle, const std::string& name);
};

inline std::string DailyFlowerBundleName(int dailyFlowerId) { return "daily" + std::to_string(dailyFlowerId); }

// The text file that is named like the bundle.
struct TextAssetBundle : BundleAsset {
  std::string text;

  static std::shared_ptr<const BundleAsset> Load(const AssetBundle& bundle, const std::string& name);
};

}  // namespace loramel
