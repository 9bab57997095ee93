/*
 * Turns clicks and submitted fields into calls on a BoardBrowser and redraws the three phones from
 * its answers. Handlers bound through OnClick and OnSubmit run inside Attempt, which shows a
 * thrown Error as the scene's message. The browser is created by OpenManualCreationSection, so
 * that has to succeed before any handler of the manual section runs. The type of board on a phone
 * is not stored: TypeOf works it out from the toggles whenever it is needed.
 */
#include "boards/level_generator_script.h"

#include <fmt/ranges.h>

#include "core/localization/devad_localization.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

// Indexed by the numeric value of LevelGeneratorStrategyEnum, so the order has to follow the enum.
// The size also decides where NextStrategy wraps around.
constexpr std::array STRATEGY_NAMES = {"DEFAULT", "DAILY", "SQUARE"};

// What each phone says it shows, in the words of the toggles and of docs/boards.md.
std::string_view PhoneName(BoardTypes type) {
  switch (type) {
    case BoardTypes::FULLCROSSED: return "only diagonal words";
    case BoardTypes::CROSSED: return "mostly diagonal words";
    case BoardTypes::FULLSTRAIGHT: return "no diagonal words";
    case BoardTypes::FULLVERTICAL: return "only words down";
    case BoardTypes::FULLHORIZONTAL: return "only words across";
    case BoardTypes::STRAIGHT: return "mostly straight words";
    case BoardTypes::BALANCED: return "a mix of both";
  }
  return ToString(type);
}

// Both sides are compared in lower case and the field is trimmed, so " EN " finds a language whose
// code is "en". The codes gathered on the way serve only the message for a code that matches none.
DevadLanguage ReadLanguage(const TextField& field) {
  const std::string code = ToLowerAscii(Trim(field.GetText()));
  std::vector<std::string_view> known;
  for (const LanguageInfo& info : LANGUAGES) {
    if (ToLowerAscii(info.code) == code) return info.language;
    known.push_back(info.code);
  }
  Fail("There is no language \"{}\". There are {}.", code, fmt::join(known, ", "));
}

// An empty field reads as 0.
int ReadNumber(const TextField& field) {
  const std::string text(Trim(field.GetText()));
  const std::optional<int> number = text.empty() ? 0 : ParseInt(text);
  if (!number) Fail("\"{}\" is not a number.", text);
  return *number;
}

}  // namespace

// The programs lie in build/<preset>/bin, and the resources in build/<preset>/share/loramel.
std::filesystem::path LevelGeneratorOutputs::DefaultProjectRoot() {
  // Four steps up lead from /work/build/debug/share/loramel to /work. The path is shortened as
  // text, without a look at the disk.
  return (Resources::DefaultFolder() / "../../../..").lexically_normal();
}

LevelGeneratorScript::LevelGeneratorScript(Node& node, LevelGeneratorOutputs outputs)
    : Component(node), _view(node), _outputs(std::move(outputs)) {
  BindControls();
  for (const Group group : {CROSSED, STRAIGHT, BALANCED}) BindDevice(group);
  OnResized();
  // Filled in beforehand, so that a click on the select button alone opens the current language.
  _view.languageField->SetText(DevadLocalization::GetLanguageCode());
}

void LevelGeneratorScript::OnResized() {
  Node& desk = _view.NodeAt("desk");
  // The smaller ratio keeps the whole desk visible without distorting it. A desk of 1600 by 900 in
  // a node of 800 by 900 has the ratios 0.5 and 1, and is scaled by 0.5.
  const Vec2 fit = GetNode().Size() / desk.Size();
  desk.SetScale(std::min(fit.x, fit.y));
}

void LevelGeneratorScript::BindControls() {
  OnClick(_view.NodeAt("selectButton"), [this] { OpenManualCreationSection(); });
  OnSubmit(*_view.languageField, [this] { OpenManualCreationSection(); });
  OnClick(_view.NodeAt("generateButton"), [this] { GenerateButtonOnClick(); });
  OnSubmit(*_view.levelField, [this] { GenerateButtonOnClick(); });
  OnSubmit(*_view.dailyPartField, [this] { GenerateButtonOnClick(); });
  OnClick(_view.NodeAt("strategyButton"), [this] { NextStrategy(); });
  OnClick(_view.adjacentDiagonalToggle->GetNode(), [this] {
    _browser->AllowAdjacentDiagonalWords(_view.adjacentDiagonalToggle->IsOn());
    DisplayAll();
  });

  // These share one handler with the row and column fields, because Filter reads all four settings
  // afresh, whichever of them changed.
  for (const char* name : {"filterButton", "intersectionToggle", "firstLetterIntersectionToggle"}) {
    OnClick(_view.NodeAt(name), [this] { Filter(); });
  }
  for (const auto& field : {_view.rowField, _view.columnField}) OnSubmit(*field, [this] { Filter(); });

  OnClick(_view.fullCrossedToggle->GetNode(), [this] { Display(CROSSED); });
  const Handle<CheckBox> horizontal = _view.straightHorizontalToggle;
  const Handle<CheckBox> vertical = _view.straightVerticalToggle;
  OnClick(_view.fullStraightToggle->GetNode(), [=, this] {
    // Both toggles narrow the boards without diagonal words, so they are visible only while that
    // choice is on. They are switched off either way: TypeOf asks them first, and a hidden one
    // left on would still decide the type.
    for (const auto& toggle : {horizontal, vertical}) {
      toggle->SetOn(false);
      toggle->GetNode().SetActive(_view.fullStraightToggle->IsOn());
    }
    Display(STRAIGHT);
  });
  // Each of the two switches the other off, so at most one is on. A click on the one that is on
  // leaves both off, and the phone returns to FULLSTRAIGHT.
  for (const auto& [toggle, other] : {std::pair(horizontal, vertical), std::pair(vertical, horizontal)}) {
    // The handle is copied into the handler, since the pair it comes from is gone after the loop.
    OnClick(toggle->GetNode(), [this, other = other] {
      other->SetOn(false);
      Display(STRAIGHT);
    });
  }
}

// The group's number is the phone's index among the displayers, so the phones have to be attached
// in the order of the enum.
void LevelGeneratorScript::BindDevice(Group group) {
  const View device(_view.displayers[group]->GetNode());
  OnClick(device.NodeAt("backButton"), [=, this] { MoveButtonOnClick(group, false); });
  OnClick(device.NodeAt("forwardButton"), [=, this] { MoveButtonOnClick(group, true); });
  OnClick(device.NodeAt("infoText"), [=, this] { CopySeed(group); });
}

void LevelGeneratorScript::OnClick(Node& button, Action action) {
  button.Get<Button>()->onClick.Subscribe(*this, [this, action] { Attempt(action); });
}

void LevelGeneratorScript::OnSubmit(TextField& field, Action action) {
  field.onSubmit.Subscribe(*this, [this, action](const std::string&) { Attempt(action); });
}

// Only an Error ends here as a message. An exception of another kind passes on to whoever fired
// the event.
void LevelGeneratorScript::Attempt(const Action& action) {
  // Reset before the action runs, so that a message the action writes itself is kept.
  _view.messageText->SetText("");
  try {
    action();
  } catch (const Error& error) {
    _view.messageText->SetText(error.what());
  }
}

void LevelGeneratorScript::OpenManualCreationSection() {
  const bool isDaily = _view.dailyToggle->IsOn();
  // The language is set first, because the browser is given the code read back from
  // DevadLocalization. Both steps can throw, and they precede the switch of sections, so after a
  // failure the language section is still there for another try.
  DevadLocalization::SetLanguage(ReadLanguage(*_view.languageField));
  _browser.emplace(DevadLocalization::GetLanguageCode(), isDaily, _outputs.projectRoot);

  _view.languageSection->SetActive(false);
  _view.manualSection->SetActive(true);
  _view.dailyPartField->GetNode().SetActive(isDaily);
  // Every phone needs its screen before DisplayAll draws on it.
  for (const auto& displayer : _view.displayers) displayer->Open(isDaily ? GameMode::DAILY : GameMode::NORMAL);
  DisplayAll();
  _view.levelField->Focus();
}

void LevelGeneratorScript::GenerateButtonOnClick() {
  const int levelNumber = ReadNumber(*_view.levelField);
  // An empty part field reads as 0 and is raised to part 1. Generate answers true when the level
  // differs from the last one, so a further run for the same level leaves the toggles of the
  // straight phone alone.
  if (_browser->Generate(levelNumber, std::max(ReadNumber(*_view.dailyPartField), 1))) ShowAllStraightBoards();
  DisplayAll();
}

// Another level starts with the straight phone on all of its boards, whatever the last one was narrowed to.
void LevelGeneratorScript::ShowAllStraightBoards() {
  _view.fullStraightToggle->SetOn(false);
  // SetOn fires no onClick, so the handler that hides these two does not run and they are hidden
  // here.
  for (const auto& toggle : {_view.straightHorizontalToggle, _view.straightVerticalToggle}) {
    toggle->SetOn(false);
    toggle->GetNode().SetActive(false);
  }
}

void LevelGeneratorScript::NextStrategy() {
  // Wraps from the last strategy to the first: with three names, 2 leads to (2 + 1) % 3 = 0.
  const size_t next = (static_cast<size_t>(_browser->Strategy()) + 1) % STRATEGY_NAMES.size();
  const auto strategy = static_cast<LevelGeneratorStrategyEnum>(next);
  _browser->SetStrategy(strategy);
  // Written before DisplayAll, whose notes replace it when there are any.
  _view.messageText->SetText(fmt::format("Strategy changed to : {}", GetStrategy(strategy).name));
  DisplayAll();
}

void LevelGeneratorScript::Filter() {
  // An empty row or column field goes into the filter as 0.
  _browser->SetFilter({ReadNumber(*_view.rowField), ReadNumber(*_view.columnField), _view.intersectionToggle->IsOn(),
                       _view.firstLetterIntersectionToggle->IsOn()});
  DisplayAll();
}

void LevelGeneratorScript::MoveButtonOnClick(Group group, bool forward) {
  // Failing here skips the redraw, so at either end the phone keeps its board and only the message
  // appears.
  if (!_browser->Move(TypeOf(group), forward)) Fail("Cant go {}.", forward ? "forward" : "back");
  Display(group);
}

void LevelGeneratorScript::CopySeed(Group group) {
  const std::optional<int> seed = _view.displayers[group]->Seed();
  if (!seed) return;
  Invoke(_outputs.copyToClipboard, std::to_string(*seed));
  // The notice stands in for the figures until this phone is drawn again. The seed is kept, so a
  // second click copies it once more.
  _view.displayers[group]->SetInfo("Copied!");
}

// The narrower choices are asked first: with both the full straight and the vertical toggle on,
// the answer is FULLVERTICAL.
BoardTypes LevelGeneratorScript::TypeOf(Group group) const {
  if (group == BALANCED) return BoardTypes::BALANCED;
  if (group == CROSSED) return _view.fullCrossedToggle->IsOn() ? BoardTypes::FULLCROSSED : BoardTypes::CROSSED;
  if (_view.straightHorizontalToggle->IsOn()) return BoardTypes::FULLHORIZONTAL;
  if (_view.straightVerticalToggle->IsOn()) return BoardTypes::FULLVERTICAL;
  return _view.fullStraightToggle->IsOn() ? BoardTypes::FULLSTRAIGHT : BoardTypes::STRAIGHT;
}

void LevelGeneratorScript::Display(Group group) {
  const BoardTypes type = TypeOf(group);
  LevelGeneratorBoardDisplayer& displayer = *_view.displayers[group];
  const std::optional<CreatedLevel> board = _browser->CurrentBoard(type);
  const Handle<Text> pageText = View(displayer.GetNode()).Bind("pageText");
  const std::string_view name = PhoneName(type);
  // Indexes count from 0 and pages from 1, so index 0 of 5 boards reads "1 / 5". Without a board
  // the page is 0.
  pageText->SetText(fmt::format("{}{}\n{} / {}", static_cast<char>(std::toupper(name.front())), name.substr(1),
                                board ? _browser->Index(type) + 1 : 0, _browser->Count(type)));
  // A cleared phone is not reported to onBoardShown.
  if (!board) return displayer.Clear(fmt::format("No board with {}.", name));
  displayer.CreateBoard(*board);
  // Called on every redraw, so a board that stays on its phone through a DisplayAll is reported
  // again.
  Invoke(_outputs.onBoardShown, *board);
}

void LevelGeneratorScript::DisplayAll() {
  _view.strategyText->SetText(fmt::format("Strategy: {}", STRATEGY_NAMES[static_cast<size_t>(_browser->Strategy())]));
  _view.wordsText->SetText(fmt::to_string(fmt::join(_browser->Words(), "\n")));
  for (const Group group : {CROSSED, STRAIGHT, BALANCED}) Display(group);
  std::vector<std::string> notes;
  for (const auto& note : {_browser->StaleWords(), _browser->WhyNone()}) {
    if (note) notes.push_back(*note);
  }
  if (!notes.empty()) _view.messageText->SetText(fmt::to_string(fmt::join(notes, " ")));
}

}  // namespace loramel
