/*
 * Drives the board browser's scene by taps and typed text, and holds what it shows against the
 * generator and the content rules. A test selects a language, fills in a level and generates, and
 * then works the buttons of the three devices. The script reports through two callbacks, which
 * store the copied text and the boards in the fixture. The test of stale words leaves the scene
 * aside and asks the browser directly, over a temporary content folder.
 */
#include "boards/level_generator_script.h"

#include "boards/board_browser.h"
#include "content/levels/level_sources.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "support/core_fixture.h"
#include "wordsearch/levels/level_data_parser.h"

namespace loramel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;

class BoardsSceneTest : public CoreFixture {
 protected:
  BoardsSceneTest() {
    engine.scene.SetViewport({1440, 810});
    scene.root->Add<LevelGeneratorScript>(LevelGeneratorOutputs{[this](const std::string& text) { clipboard = text; },
                                                                [this](const CreatedLevel& board) {
                                                                  shown = board;
                                                                  everyShown.push_back(board);
                                                                }});
  }

  // Steps the engine before it looks for the node, then taps the node's middle, so the click goes
  // the way of a touch and not straight to a handler.
  void Click(std::string_view name) {
    Step();
    Tap(scene.NodeAt(name).WorldCenter());
  }
  void Fill(std::string_view field, std::string_view text) { Handle<TextField>(scene.Bind(field))->SetText(text); }
  std::string TextOf(std::string_view name) { return Handle<Text>(scene.Bind(name))->GetText(); }

  // Built before the constructor's body runs, which adds the script to its root.
  View scene{Instantiate(LevelGeneratorScript::TEMPLATE, Stage())};
  std::string clipboard;
  CreatedLevel shown;
  // In the order shown, so that a test can still check the boards that were paged past, while
  // `shown` has just the latest.
  std::vector<CreatedLevel> everyShown;
};

TEST_F(BoardsSceneTest, ACopiedSeedGivesTheGameTheBoardThatWasShown) {
  Click("selectButton");
  Fill("levelField", "5");
  Click("generateButton");
  // Moves on to the second board, so that the comparison below is not made with the first one; the
  // page text at the end confirms it.
  Click("straightDevice/forwardButton");
  // Filtering by the same values keeps the board in view.
  Click("filterButton");
  // A tap on the info text copies the seed.
  Click("straightDevice/infoText");
  EXPECT_EQ(TextOf("straightDevice/infoText"), "Copied!");

  // The field counts levels from 1 and the list from 0, so level 5 is at index 4.
  const LevelData level = LevelDataParser::GetLevels("en")[4];
  const LevelGenerationInput input{std::stoi(clipboard), level.firstLetterRatio};
  EXPECT_EQ(LevelGenerator().GenerateLevel(level.GetWords(), input, true), shown);
  EXPECT_EQ(shown.intersectionCount, 0);
  EXPECT_THAT(TextOf("straightDevice/pageText"), HasSubstr("Mostly straight words\n2 / "));
}

TEST_F(BoardsSceneTest, MistakesGetAMessageAndTheSceneGoesOn) {
  Fill("languageField", "xx");
  Click("selectButton");
  EXPECT_THAT(TextOf("messageText"), HasSubstr("no language"));
  // Capitals are accepted, and the scene recovers from the unknown language without being built
  // anew.
  Fill("languageField", "EN");
  Click("dailyToggle");
  Click("selectButton");

  // One number below the range, one above it, and one with a letter after the digit, which must be
  // refused and not read as 4.
  for (const auto& [level, message] : {std::pair("0", "run from 1"), {"99999", "run from 1"}, {"4x", "not a number"}}) {
    Fill("levelField", level);
    Click("generateButton");
    EXPECT_THAT(TextOf("messageText"), HasSubstr(message));
  }
  Fill("levelField", "1");
  Click("generateButton");
  // A level that can be generated clears the message of the mistake before it.
  EXPECT_EQ(TextOf("messageText"), "");
  EXPECT_GT(shown.usedSeed, 0);
  // A new level starts at its first board, so there is nothing to go back to.
  Click("straightDevice/backButton");
  EXPECT_EQ(TextOf("messageText"), "Cant go back.");
}

// The boards graded under the old rules are dropped, so that a phone never shows what a seed makes under other rules.
TEST_F(BoardsSceneTest, AnotherStrategyWaitsForGenerateAndThenGradesTheLevelAgain) {
  Click("selectButton");
  Fill("levelField", "5");
  Click("generateButton");
  Click("strategyButton");
  EXPECT_EQ(TextOf("messageText"), "Strategy changed to : DailyStrategy");
  // No device keeps a board, though the level field still says 5.
  for (const char* device : {"crossedDevice", "straightDevice", "balancedDevice"}) {
    EXPECT_THAT(TextOf(fmt::format("{}/pageText", device)), HasSubstr("0 / 0")) << device;
  }

  Click("generateButton");
  EXPECT_THAT(TextOf("straightDevice/pageText"), HasSubstr("1 / "));
  const LevelData level = LevelDataParser::GetLevels("en")[4];
  const LevelGenerationInput input{shown.usedSeed, level.firstLetterRatio};
  // The seed makes the shown board only together with the strategy it was graded under, so the
  // generator here is given the daily one.
  EXPECT_EQ(LevelGenerator(DAILY_STRATEGY).GenerateLevel(level.GetWords(), input, false), shown);
}

// Level 40 has boards that spell something rude or hold too many diagonal words, and level 41 wants a reversed word,
// which no board within the browser's limits has. Neither shows a board that the content check would refuse.
TEST_F(BoardsSceneTest, OffersOnlyBoardsThatTheCheckTakes) {
  const Project project({.root = LevelGeneratorOutputs::DefaultProjectRoot()});
  const LevelFaults rules(nullptr, LevelFolder(project, "en").ReadRudeWords(), "en");
  Click("selectButton");
  Fill("levelField", "40");
  Click("generateButton");
  // Pages each device to its end: the message stays empty while there is a next board, and the
  // first one to appear stops the loop.
  for (const char* device : {"crossedDevice", "straightDevice", "balancedDevice"}) {
    while (TextOf("messageText").empty()) Click(fmt::format("{}/forwardButton", device));
    EXPECT_EQ(TextOf("messageText"), "Cant go forward.");
    // Empties the message again. If it stayed, the next device's loop would end without a click
    // and its check would pass all the same.
    Click("filterButton");
  }
  const LevelData level = LevelDataParser::GetLevels("en")[39];
  // Keeps the loop below from passing on an empty or very short list.
  EXPECT_GT(everyShown.size(), 3);
  for (const CreatedLevel& board : everyShown) {
    EXPECT_THAT(rules.OfBoard(40, level.GetOppositeWords(), board.usedSeed, board), testing::IsEmpty());
  }

  Fill("levelField", "41");
  Click("generateButton");
  EXPECT_THAT(TextOf("messageText"), HasSubstr("level 41 wants"));
  EXPECT_EQ(TextOf("crossedDevice/infoText"), "No board with mostly diagonal words.");
}

// The browser shows the words of the last build that passed, and says so where content/ has others since, as after
// a change that the content check refused.
TEST_F(BoardsSceneTest, SaysWhenTheWordsAreOlderThanTheContent) {
  const std::filesystem::path content = LevelGeneratorOutputs::DefaultProjectRoot() / "content/levels/en";
  const std::string levels = ReadFile(content / "levels.txt").value();
  const std::string daily = ReadFile(content / "daily.txt").value();
  // Begins with the line break before "5 ", so that a row such as 15 is not taken for it, and ends
  // before the line break of level 6.
  const std::string fifth = levels.substr(levels.find("\n5 "), levels.find("\n6 ") - levels.find("\n5 "));
  const std::string changed = std::string(fifth, 0, fifth.rfind('|') + 1) + " TULIP ROSE DAISY";
  // The changed row gets its words as TULIP ROSE DAISY, while the notice lists them
  // alphabetically. The last case cuts the text just after the line break that ends level 4.
  const struct {
    std::string levels;
    bool isDaily;
    std::string_view notice;
  } cases[] = {
      {levels, false, ""},
      {levels, true, ""},
      {ReplaceAll(levels, fifth, changed), false,
       "content/levels/en/levels.txt gives level 5 other words (DAISY ROSE TULIP)"},
      {ReplaceAll(levels, fifth, fifth + " |"), false, "content/levels/en/levels.txt cannot be read ("},
      {levels.substr(0, levels.find("\n5 ") + 1), false, "content/levels/en/levels.txt has no level 5 now"},
  };
  for (const auto& [text, isDaily, notice] : cases) {
    const TemporaryFolder root;
    std::filesystem::create_directories(root.Path() / "content/levels/en");
    // Only levels.txt differs from case to case; the other two files are copied as they are.
    for (const auto& [name, bytes] :
         {std::pair("levels.txt", text), {"daily.txt", daily}, {"rude.txt", ReadFile(content / "rude.txt").value()}}) {
      WriteFileAtomically(root.Path() / "content/levels/en" / name, bytes);
    }
    BoardBrowser browser("en", isDaily, root.Path());
    // Until a level is generated there are no words to compare, so even the file that cannot be
    // read gives no notice yet.
    EXPECT_EQ(browser.StaleWords(), std::nullopt);
    browser.Generate(5, 2);
    if (notice.empty()) {
      EXPECT_EQ(browser.StaleWords(), std::nullopt) << isDaily;
    } else {
      EXPECT_THAT(browser.StaleWords(), Optional(AllOf(HasSubstr(notice), HasSubstr("the last build that passed"))));
    }
  }
}

TEST_F(BoardsSceneTest, AnotherLevelShowsAllOfItsStraightBoards) {
  const auto isTicked = [this](std::string_view toggle) { return scene.NodeAt(toggle).Find("tick")->IsActiveSelf(); };
  Click("selectButton");
  Fill("levelField", "5");
  Click("generateButton");
  Click("fullStraightToggle");
  Click("straightHorizontalToggle");
  // Generating the same level again keeps the filters; only the change to level 6 below resets
  // them.
  Click("generateButton");
  EXPECT_TRUE(isTicked("fullStraightToggle") && isTicked("straightHorizontalToggle"));

  Fill("levelField", "6");
  Click("generateButton");
  EXPECT_FALSE(isTicked("fullStraightToggle") || isTicked("straightHorizontalToggle"));
  // The toggle for the direction is hidden itself, as well as unticked, once the full straight
  // filter is off.
  EXPECT_FALSE(scene.NodeAt("straightHorizontalToggle").IsActiveSelf());
}

}  // namespace
}  // namespace loramel
