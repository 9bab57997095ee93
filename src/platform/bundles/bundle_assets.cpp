/*
 * Turns the files inside a bundle into typed assets. Each `Load` gathers its pieces by file name,
 * pictures through `Picture` and described fields through `ReadManifest`, and gives null when a
 * required piece is missing. Optional pictures may stay null in an asset that is delivered.
 */
#include "platform/bundles/bundle_assets.h"

#include "engine/base/json.h"
#include "host/asset_bundle.h"

namespace loramel {
namespace {

// The PNG wins where both files exist. Null means that neither was found.
SpritePtr Picture(const AssetBundle& bundle, const std::string& bundleName, const std::string& name) {
  for (const char* extension : {".png", ".jpg"}) {
    if (const std::string* bytes = bundle.Find(name + extension))
      return DecodeSprite(*bytes, fmt::format("{}/{}", bundleName, name));
  }
  return nullptr;
}

// False when the manifest is missing, or lacks what `read` asks of it.
template <class Reader>
bool ReadManifest(const AssetBundle& bundle, Reader read) {
  const std::string* text = bundle.Find("manifest.json");
  // Broken JSON and a missing or mistyped field end in the same catch. The reader may have filled
  // some fields before it threw, so on false the caller has to drop the whole asset.
  try {
    if (text) read(Json::parse(*text));
    return text != nullptr;
  } catch (const Json::exception&) {
    return false;
  }
}

}  // namespace

std::shared_ptr<const BundleAsset> SectionAssetBundle::Load(const AssetBundle& bundle, const std::string& name) {
  auto section = std::make_shared<SectionAssetBundle>();
  const bool isDescribed = ReadManifest(bundle, [&](const Json& manifest) {
    section->sectionId = manifest.at("sectionId");
    // The coordinates are optional and fall back to 0, 0, whereas a manifest without `sectionId`
    // fails the load.
    const auto [x, y] = manifest.value("infoButtonCoordinates", std::array<float, 2>());
    section->infoButtonCoordinates = {x, y};
  });
  for (size_t i = 0; i < SCENERY_COMPOSITIONS.size(); ++i) {
    section->scenery[i] = Picture(bundle, name, std::string(SCENERY_COMPOSITIONS[i].file));
  }
  // The first composition doubles as the background, so the check at the end covers it too.
  section->background = section->scenery[0];
  section->gameHeaderFlowerSprite = Picture(bundle, name, "gameHeaderFlowerSprite");
  // The number of stages found so far is the next number to look for. Loading starts at
  // flowerStage0 and ends at the first gap: with files 0, 1 and 3 only two stages are kept.
  while (auto stage = Picture(bundle, name, fmt::format("flowerStage{}", section->flowerStageArray.size()))) {
    section->flowerStageArray.push_back(std::move(stage));
  }
  section->finalFlowerSprite = Picture(bundle, name, "finalFlowerSprite");
  section->flowerParticleSystemTexture = Picture(bundle, name, "flowerParticleSystemTexture");
  section->singleFlowerParticleTexture = Picture(bundle, name, "singleFlowerParticleTexture");
  return isDescribed && section->background && section->finalFlowerSprite ? section : nullptr;
}

std::shared_ptr<const BundleAsset> DailyFlowerAssetBundle::Load(const AssetBundle& bundle, const std::string& name) {
  auto flower = std::make_shared<DailyFlowerAssetBundle>();
  const bool isDescribed =
      ReadManifest(bundle, [&](const Json& manifest) { flower->dailyFlowerId = manifest.at("dailyFlowerId"); });
  flower->dailyFlowerSprite = Picture(bundle, name, "dailyFlowerSprite");
  return isDescribed && flower->dailyFlowerSprite ? flower : nullptr;
}

std::shared_ptr<const BundleAsset> TextAssetBundle::Load(const AssetBundle& bundle, const std::string& name) {
  const std::string* text = bundle.Find(name + ".txt");
  // Only a missing file fails; an empty one gives an asset with empty text.
  if (!text) return nullptr;
  auto asset = std::make_shared<TextAssetBundle>();
  asset->text = *text;
  return asset;
}

}  // namespace loramel
