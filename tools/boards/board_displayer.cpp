/*
 * Fills a phone with the screen of a game mode and draws one generated board at a time on it. Open
 * has to come first, since it creates the screen and the board submodule that CreateBoard and
 * Clear rely on. Those two keep the stored seed in step with what is visible: a board sets it, and
 * a cleared phone has none.
 */
#include "boards/board_displayer.h"

#include <fmt/ranges.h>

#include "level/board/board_submodule.h"
#include "level/board/color_constants.h"
#include "platform/ab_switches.h"
#include "wordsearch/levels/level_generator_conversions.h"

namespace loramel {
namespace {

// The words stand above the board, not beside it.
bool IsWide(GameMode mode) { return mode == GameMode::DAILY || BoardOrientationABManager::IsVerticalLayout(); }

// Two decimals and no leading zero, so that a squat daily board reads ".85".
std::string RatioText(float ratio) {
  // Rounding comes before the cut, so 0.996 becomes "1.00" and keeps its first digit.
  std::string text = fmt::format("{:.2f}", ratio);
  if (text.starts_with("0.")) text.erase(0, 1);
  return text;
}

}  // namespace

void LevelGeneratorBoardDisplayer::Open(GameMode mode) {
  // The submodules hold handles to nodes inside the phone, so they go before those nodes do.
  _submodules.DestroyAllSubmodules();
  _view.phone->DestroyChildren();
  _mode = mode;
  _boardGroup = Instantiate(IsWide(mode) ? "Tools/Boards/WideScreen" : "Tools/Boards/ColumnScreen", *_view.phone);
  const View screen(*_boardGroup);
  _submodules.AddSubmodule<BoardSubmodule>(BoardSubmoduleProperties{.board = screen.Bind("board"),
                                                                    .boardGroupHolder = _boardGroup,
                                                                    .safeArea = _view.phone,
                                                                    .wordDisplayBg = screen.Bind("wordDisplayBg")});
}

void LevelGeneratorBoardDisplayer::CreateBoard(const CreatedLevel& createdLevel) {
  const Level level = ConvertToLevelClass(createdLevel);
  auto& board = _submodules.GetSubmodule<BoardSubmodule>();
  // An earlier Clear leaves the group inactive.
  _boardGroup->SetActive(true);
  board.OnLevelCreated(level, _mode);
  std::vector<std::string> words;
  for (int i = 0; i < std::ssize(level.words); ++i) {
    const Letters& letters = level.words[i]->letters;
    // A word's first and last letters mark the ends of its highlight. Colours repeat when they run
    // out: the word at index COLOR_COUNT gets colour 0 again.
    board.animations.HandleFoundWordData(*letters.front(), *letters.back(), i % ColorConstants::COLOR_COUNT);
    words.push_back(level.words[i]->word);
  }
  const Handle<Text> list = View(*_boardGroup).Bind("words");
  list->SetText(fmt::to_string(fmt::join(words, IsWide(_mode) ? "   " : "\n")));

  _seed = createdLevel.usedSeed;
  SetInfo(fmt::format("R:{} C:{} Ratio:{}\nWC: {} Seed: {}\n Inter: {}", createdLevel.rowCount,
                      createdLevel.columnCount, RatioText(createdLevel.CalculateStats().boardRatio), level.words.size(),
                      *_seed, createdLevel.intersectionCount));
}

void LevelGeneratorBoardDisplayer::Clear(std::string_view reason) {
  _boardGroup->SetActive(false);
  // Without a seed, a click on the info text copies nothing.
  _seed.reset();
  SetInfo(reason);
}

}  // namespace loramel
