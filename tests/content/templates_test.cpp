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

// The sky's floating pieces are drawn to keep clear of home's button columns where the scenery expects them, so the
// columns stand there at every shape of window.
TEST_F(ShippedTemplatesTest, HomesButtonColumnsStandWhereTheSkyLeavesThemRoom) {
  Node& menu = Instantiate("Modules/MenuModule", Stage());
  for (const Vec2Int window : {Vec2Int(594, 1056), {667, 1000}, {768, 1024}, {1225, 1000}, {1400, 400}}) {
    engine.scene.SetViewport(window);
    Step();
    const float middle = SceneryColumnMiddle(engine.scene.WindowSize().x);
    for (const char* name : {"leftButtonHolder", "rightButtonHolder"}) {
      const Rect column = menu.Find(name)->WorldBounds();
      EXPECT_NEAR(std::abs(column.Center().x), middle, 1) << name << " at " << window.x << " by " << window.y;
      EXPECT_NEAR(column.Width(), SCENERY_COLUMN_WIDTH, 1) << name;
    }
  }
  menu.Destroy();
}

}  // namespace
}  // namespace loramel
