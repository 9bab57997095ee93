/*
 * Drives a text field with simulated taps, typing and key presses and logs what its three signals
 * send. All of them write to one list, with a prefix for the end of editing and for submitting, so
 * a single comparison checks the texts and their order.
 */
#include "engine/text/text_field.h"

#include "support/engine_fixture.h"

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

class TextFieldTest : public EngineFixture {
 protected:
  TextFieldTest() {
    Node& node = Build(NAME_FIELD);
    field = node.Get<TextField>();
    label = node.Find("label")->Get<Text>();
    placeholder = node.Find("placeholder")->Get<Text>();
    field->onValueChanged.Subscribe(*this, [this](const std::string& text) { heard.push_back(text); });
    field->onEndEdit.Subscribe(*this, [this](const std::string& text) { heard.push_back("end " + text); });
    field->onSubmit.Subscribe(*this, [this](const std::string& text) { heard.push_back("submit " + text); });
  }

  void Type(std::string text) {
    engine.input.Type(std::move(text));
    Step();
  }
  void Press(Key key) {
    engine.input.PressKey(key);
    Step();
  }

  Handle<TextField> field;
  Handle<Text> label;
  Handle<Text> placeholder;
  std::vector<std::string> heard;
};

TEST_F(TextFieldTest, TakesTypingOnlyBetweenATapAndAPressElsewhere) {
  Type("early");
  EXPECT_TRUE(placeholder->IsEnabled());
  // The tap gives the field its focus, so the text typed before it is lost. Moving the caret left
  // sends nothing, and the tap at 900 lies far outside the 120 high field and ends the edit.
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
  // Setting the text from code is not heard. With the caret after Ro and a limit of 8, only four
  // of the six digits fit between the two halves.
  field->SetText("Rose");
  Tap(label->GetNode().ToWorld(label->CaretCenter(2)));
  Type("123456");
  Press(Key::ENTER);
  EXPECT_THAT(heard, ElementsAre("Ro1234se", "end Ro1234se", "submit Ro1234se"));
}

TEST_F(TextFieldTest, ADisabledFieldTakesNothing) {
  field->Focus();
  // Switching the field off ends the running edit with its empty text. The letter, the key and the
  // tap after that add nothing.
  field->SetInteractable(false);
  Type("a");
  Press(Key::ENTER);
  Tap({0, 0});
  EXPECT_FALSE(field->HasFocus());
  EXPECT_THAT(heard, ElementsAre("end "));
}

TEST_F(TextFieldTest, AListenerMayDestroyTheField) {
  // Enter ends the edit before it submits. The node is gone by then, so no submit may follow.
  field->onEndEdit.Subscribe(*this, [this](const std::string&) { field->GetNode().Destroy(); });
  field->Focus();
  Press(Key::ENTER);
  EXPECT_THAT(heard, ElementsAre("end "));
}

}  // namespace
}  // namespace loramel
