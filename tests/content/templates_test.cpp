#include "content/pipeline/sources.h"
#include "payloads/scenery.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using ShippedTemplatesTest = CoreFixture;

// Only loading finds a mistyped key, an unknown style or a "set" of a node that is not there.
TEST_F(ShippedTemplatesTest, EveryOneLoads) {
  const auto sources = FindSources(engine.resources.PathOf("templates"), ".yaml");
  ASSERT_FALSE(sources.empty());
  for (const SourceFile& source : sources) {
    if (source.name == "Shared/theme") continue;
    EXPECT_NO_THROW(Instantiate(source.name, Stage()).Destroy()) << source.name;
  }
}

// The sky's floating pieces are drawn for a picture grown about the lawn, so every scenery node has its pivot there.
TEST_F(ShippedTemplatesTest, EverySceneryGrowsAboutTheLawn) {
  for (const char* name : {"Modules/MenuModule", "Scenes/LoadingScene", "Popups/ExploreInfoPanel/ExploreInfoPanel"}) {
    Node& root = Instantiate(name, Stage());
    const Node* scenery = root.Find("scenery");
    ASSERT_NE(scenery, nullptr) << name;
    EXPECT_NEAR((1 - scenery->Pivot().y) * scenery->Size().y, SCENERY_LAWN, 1) << name;
    root.Destroy();
  }
}

}  // namespace
}  // namespace loramel
