#include "engine/text/text_field.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/text/font_library.h"
#include "engine/text/text_components.h"
#include "engine/tween/tweener.h"

namespace loramel {
namespace {

using testing::ElementsAre;

constexpr const char* NAME_FIELD = R"(
size: [600, 120]
textField: {limit: 8}
children:
  - {name: placeholder, size: [560, 100], text: Guest}
  - {name: label, size: [560, 100], text: {size: 60, minSize: 30, align: left}}
)";

class TextFieldTest : public testing::Test {
 protected:
  TextFieldTest() {
    RegisterTextComponents(templates);
    templates.Define("field", NAME_FIELD);
    Node& node = Instantiate("field", scene.Stage());
    field = node.Get<TextField>();
    label = node.Find("label")->Get<Text>();
    placeholder = node.Find("placeholder")->Get<Text>();
    field->onValueChanged.Subscribe(listener, [this](const std::string& text) { heard.push_back(text); });
    field->onEndEdit.Subscribe(listener, [this](const std::string& text) { heard.push_back("end " + text); });
    field->onSubmit.Subscribe(listener, [this](const std::string& text) { heard.push_back("submit " + text); });
  }

  void Settle() {
    while (!input.IsIdle()) input.Step();
  }
  void Tap(Vec2 position) {
    input.Press(position);
    input.Release(position);
    Settle();
  }
  void Type(std::string text) {
    input.Type(std::move(text));
    Settle();
  }
  void Press(Key key) {
    input.PressKey(key);
    Settle();
  }

  Resources resources;
  FontLibrary fonts;
  Tweener tweener;
  Scene scene;
  Input input;
  TemplateLibrary templates;
  Owner listener;
  Handle<TextField> field;
  Handle<Text> label;
  Handle<Text> placeholder;
  std::vector<std::string> heard;
};

TEST_F(TextFieldTest, TakesTypingOnlyBetweenATapAndAPressElsewhere) {
  Type("early");
  EXPECT_TRUE(placeholder->IsEnabled());
  Tap({0, 0});
  Type("<u>Яş");
  Press(Key::BACKSPACE);
  Press(Key::LEFT);
  Tap({0, 900});
  Type("late");

  EXPECT_THAT(heard, ElementsAre("<u>Яş", "<u>Я", "end <u>Я"));
  EXPECT_EQ(label->GetPlainText(), "<u>Я");
  EXPECT_FALSE(placeholder->IsEnabled());
}

TEST_F(TextFieldTest, ATapSetsTheCaretAndTheLimitHolds) {
  field->SetText("Rose");
  Tap(label->GetNode().ToWorld(label->CaretCenter(2)));
  Type("123456");
  Press(Key::ENTER);
  EXPECT_THAT(heard, ElementsAre("Ro1234se", "end Ro1234se", "submit Ro1234se"));
}

TEST_F(TextFieldTest, ADisabledFieldTakesNothing) {
  field->Focus();
  field->SetInteractable(false);
  Type("a");
  Press(Key::ENTER);
  Tap({0, 0});
  EXPECT_FALSE(field->HasFocus());
  EXPECT_THAT(heard, ElementsAre("end "));
}

TEST_F(TextFieldTest, AListenerMayDestroyTheField) {
  field->onEndEdit.Subscribe(listener, [this](const std::string&) { field->GetNode().Destroy(); });
  field->Focus();
  Press(Key::ENTER);
  EXPECT_THAT(heard, ElementsAre("end "));
}

}  // namespace
}  // namespace loramel
