/*
 * Instantiates YAML templates on the fixture's stage and checks the nodes that result, or the
 * message of the error thrown. Templates are defined by name on the engine, may use one another
 * and take values from the theme, and a View then looks up nodes by path.
 */
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TemplateTest : public EngineFixture {
 protected:
  // The theme supplies both the $wide value and the faint style, which the face of each Plate
  // wears.
  TemplateTest() {
    engine.templates.Define("Shared/theme", "{wide: [640, 80], faint: {alpha: 0.25, interactable: false}}");
    engine.templates.Define("Plate", "{size: 10, group: 0.5, children: [{name: face, group: {style: faint}}]}");
  }
};

TEST_F(TemplateTest, AUsedTemplateTakesOverridesWithoutChangingItsSource) {
  const View view(Build(R"(
children:
  - {name: plain, use: Plate}
  - name: changed
    use: Plate
    size: $wide
    group: none
    set: {face: {group: 1, children: [{name: label}]}})"));

  EXPECT_EQ(view.NodeAt("changed").Size(), Vec2(640, 80));
  EXPECT_EQ(view.NodeAt("changed").Get<CanvasGroup>(), nullptr);
  const Handle<CanvasGroup> changed = view.Bind("changed/face");
  // The override sets only the alpha of the changed face, to 1, so interactable stays false from
  // the faint style, while the plain face keeps 0.25.
  const Handle<CanvasGroup> plain = view.Bind("plain/face");
  EXPECT_EQ(changed->Alpha(), 1);
  EXPECT_FALSE(changed->IsInteractable());
  EXPECT_EQ(plain->Alpha(), 0.25f);
  EXPECT_EQ(view.root->Find("plain/label"), nullptr);
  EXPECT_NE(view.root->Find("changed/label"), nullptr);
}

TEST_F(TemplateTest, ABrokenTemplateNamesItsFaultAndLeavesNothingBehind) {
  engine.templates.Define("Loop", "use: Loop");
  const std::pair<const char*, const char*> cases[] = {
      {"size: 1\nchildren:\n  - {sise: 2}", ".yaml:3: unknown key \"sise\""},
      {"group: {alhpa: 1}", ".yaml:1: unknown key \"alhpa\""},
      {"pos: [1, x]", "expected a number"},
      {"anchor: middle", "expected one of"},
      {"size: $narrow", "the theme has no \"narrow\""},
      {"{use: Plate, set: {nose: {}}}", "no node \"nose\""},
      {"size: 1\nchildren:\n  - {use: Missing}", ".yaml:3: there is no template \"Missing\""},
      {"use: Loop", "uses itself"},
      {"size: [1,", ".yaml:1:"},
  };
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT([&] { Build(yaml); }, ThrowsMessage<Error>(HasSubstr(message))) << yaml;
  }
  // Some faults show only in a child, after its parent was begun, so a failed build must take the
  // whole tree away again.
  EXPECT_TRUE(Stage().Children().empty());
}

TEST_F(TemplateTest, AViewNamesTheFileAndTheNodeThatItMisses) {
  const View view(Instantiate("Plate", Stage()));
  EXPECT_THAT([&] { view.Bind("nose"); }, ThrowsMessage<Error>(HasSubstr("Plate.yaml: there is no node \"nose\"")));
  // Bind learns which component is wanted from the handle it is assigned to, so the typed variable
  // is needed for this error.
  EXPECT_THAT([&] { const Handle<SortingOverride> sorting = view.Bind("face"); },
              ThrowsMessage<Error>(HasSubstr("\"face\" has no SortingOverride")));
}

}  // namespace
}  // namespace loramel
