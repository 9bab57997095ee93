#include "content/pipeline/sources.h"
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

}  // namespace
}  // namespace loramel
