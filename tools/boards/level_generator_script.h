#pragma once

#include "boards/board_browser.h"
#include "boards/board_displayer.h"
#include "boards/check_box.h"
#include "engine/text/text_field.h"

namespace loramel {

// What the scene needs of the desktop.
struct LevelGeneratorOutputs {
  std::function<void(const std::string& text)> copyToClipboard;
  // Hears of each board as it is shown.
  std::function<void(const CreatedLevel&)> onBoardShown;
  // Holds the content/ whose rules decide which boards are offered: by default that of the build the program is in.
  std::filesystem::path projectRoot = DefaultProjectRoot();

  static std::filesystem::path DefaultProjectRoot();
};

// The level designers' scene: choose a language and a level, then page through its boards on three phones.
// A mistake in a field is answered with a message, and changes nothing.
class LevelGeneratorScript final : public Component {
 public:
  static constexpr const char* TEMPLATE = "Tools/Boards/Scene";

  LevelGeneratorScript(Node& node, LevelGeneratorOutputs outputs);

 private:
  enum Group { CROSSED, STRAIGHT, BALANCED, GROUP_COUNT };

  struct SceneView : View {
    using View::View;
    Handle<Node> languageSection = Bind("languageSection");
    Handle<TextField> languageField = Bind("languageField");
    Handle<CheckBox> dailyToggle = Attach<CheckBox>("dailyToggle");

    Handle<Node> manualSection = Bind("manualSection");
    Handle<TextField> levelField = Bind("levelField");
    Handle<TextField> dailyPartField = Bind("dailyPartField");
    Handle<TextField> rowField = Bind("rowField");
    Handle<TextField> columnField = Bind("columnField");
    Handle<Text> strategyText = Bind("strategyButton/label");
    Handle<Text> wordsText = Bind("wordsText");
    Handle<Text> messageText = Bind("messageText");

    Handle<CheckBox> adjacentDiagonalToggle = Attach<CheckBox>("adjacentDiagonalToggle");
    Handle<CheckBox> intersectionToggle = Attach<CheckBox>("intersectionToggle");
    Handle<CheckBox> firstLetterIntersectionToggle = Attach<CheckBox>("firstLetterIntersectionToggle");
    Handle<CheckBox> fullCrossedToggle = Attach<CheckBox>("fullCrossedToggle");
    Handle<CheckBox> fullStraightToggle = Attach<CheckBox>("fullStraightToggle");
    Handle<CheckBox> straightHorizontalToggle = Attach<CheckBox>("straightHorizontalToggle");
    Handle<CheckBox> straightVerticalToggle = Attach<CheckBox>("straightVerticalToggle");

    std::vector<Handle<LevelGeneratorBoardDisplayer>> displayers =
        AttachToChildren<LevelGeneratorBoardDisplayer>("devices");
  };

  void OnResized() override;

  void BindControls();
  void BindDevice(Group group);
  void OnClick(Node& button, Action action);
  void OnSubmit(TextField& field, Action action);
  void Attempt(const Action& action);

  void OpenManualCreationSection();
  void GenerateButtonOnClick();
  void NextStrategy();
  void Filter();
  void ShowAllStraightBoards();
  void MoveButtonOnClick(Group group, bool forward);
  void CopySeed(Group group);

  BoardTypes TypeOf(Group group) const;
  void Display(Group group);
  void DisplayAll();

  SceneView _view;
  LevelGeneratorOutputs _outputs;
  std::optional<BoardBrowser> _browser;
};

}  // namespace loramel
