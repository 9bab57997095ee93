#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "content/commands.h"
#include "content/levels/levels_command.h"
#include "content/pipeline/output_folder.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The shipped content with one line changed, built into a folder of its own. The cache is the shipped build's, so
// only what the change touches is made again.
class ContentMistakes : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    _root = std::make_unique<TemporaryFolder>();
    fs::copy(LORAMEL_CONTENT, _root->Path() / "content", fs::copy_options::recursive);
    fs::create_directory(_root->Path() / "src");
  }
  static void TearDownTestSuite() { _root.reset(); }

  // Replaces line `number` of a file below content/, or adds one after the last.
  struct Edit {
    std::string file;
    int number;
    std::string line;
  };

  // What the build, and then `loramel-content levels`, say of the content with these changes, each to another file.
  // The files are restored.
  std::pair<std::string, std::string> ProblemsWith(std::initializer_list<Edit> edits) {
    std::vector<std::pair<fs::path, std::string>> originals;
    for (const Edit& edit : edits) {
      const fs::path path = _root->Path() / "content" / edit.file;
      const std::string before = ReadFile(path).value();
      std::vector<std::string> lines = Split(before, "\n");
      if (lines.back().empty()) lines.pop_back();
      edit.number > std::ssize(lines) ? lines.push_back(edit.line) : void(lines.at(edit.number - 1) = edit.line);
      WriteFileAtomically(path, fmt::format("{}\n", fmt::join(lines, "\n")));
      originals.emplace_back(path, before);
    }
    const std::string built = Joined(BuildContent(_folders));
    const std::string completed = Joined(CompleteLevels(_folders));
    for (const auto& [path, before] : originals) WriteFileAtomically(path, before);
    return {built, completed};
  }
  std::pair<std::string, std::string> ProblemsWith(const Edit& edit) { return ProblemsWith({edit}); }

  std::string Joined(const std::vector<std::string>& problems) const {
    return ReplaceAll(fmt::format("{}", fmt::join(problems, "\n")), _root->Path().string() + "/", "");
  }

  static inline std::unique_ptr<TemporaryFolder> _root;
  ProjectFolders _folders{_root->Path(), _root->Path() / "built",
                          (Resources::DefaultFolder() / "../../../content-cache").lexically_normal()};
};

TEST_F(ContentMistakes, AreEachNamedWithFileLineAndRule) {
  constexpr std::string_view LEVELS = "levels/en/levels.txt";
  const std::string lastLevel = Split(Trim(ReadFile(fs::path(LORAMEL_CONTENT) / LEVELS).value()), "\n").back();
  // Level 2, after the comment that opens the file.
  const auto level2 = [&](std::string seeds, std::string words, std::string theme = "Colors") {
    return Edit{std::string(LEVELS), 3, fmt::format("2 | {} | | {} | {}", seeds, theme, words)};
  };
  struct Case {
    Edit edit;
    std::string message;
    // Whether `levels` names it too, rather than mending it.
    bool levelsNamesIt = true;
  };
  const Case cases[] = {
      {level2("2592 2020", "GREEN SMASH ASH"),
       "levels.txt:3: SMASH holds ASH, and no word may hold another, forwards or backwards."},
      {level2("2592 2020", "GREEN STRAP PARTS"), "levels.txt:3: STRAP holds PARTS backwards"},
      {level2("2592 2020", "GREEN RED BLUE RED"), "levels.txt:3: RED is there twice, and a board has each word once."},
      {level2("2592 2020", "GREEN RED GO"), "levels.txt:3: GO has 2 letters, and a word has 3 to 9."},
      {level2("2592 2020", "GREEN RED WATERMELON"), "levels.txt:3: WATERMELON has 10 letters, and a word has 3 to 9."},
      {level2("2592 2020", "GREEN RED QQQQ"), "levels.txt:3: QQQQ is not in the dictionary."},
      {level2("? ?", "GREEN SMASH ASH"), "levels.txt:3: SMASH holds ASH"},
      {level2("? ?", "GREEN RED BLUE"), "levels.txt:3: A seed is still to be picked: run loramel-content levels.",
       false},
      {{std::string(LEVELS), 4, "3 | ? ? | | Fruit | APPLE PEAR LEMON CUSTARDS"},
       "levels.txt:4: CUSTARDS has 8 letters, and level 3 takes words of 5 at most."},
      {level2("? ?", "GREEN RED BLUE", "Pets"),
       "levels.txt:3: Level 1 has the same theme, and a theme rests for 20 levels."},
      {{std::string(LEVELS), 101, "100 | ? ? | | Fabrics | SHIP GOLD MAP PARROT CAPTAIN SWORD"},
       "levels.txt:101: Level 50 has the same words."},
      // A seed picked by eye in the board browser, which leaves out the reversed words that this level wants.
      {{std::string(LEVELS), 35, "34 | 2 34017 | | Feelings | SAD ANGRY CALM PROUD SHY SCARED"},
       "levels.txt:35: Seed 2 makes a board of"},
      {{"levels/en/themes.txt", 3, "Colors | green red blue pink yellow qqqq"},
       "themes.txt:3: QQQQ is not in the dictionary."},
      {{"levels/es/daily.txt", 2,
        "2012 2020 | Nadie | Una [semilla] pide [agua], [luz] y [semilla] | y un [buen] [amigo] con [paciencia]."},
       "daily.txt:2: SEMILLA is there twice"},
      // The last level once more, with a board of its size.
      {{std::string(LEVELS), 302, "301" + lastLevel.substr(lastLevel.find(' '))},
       "levels.txt:302: Level 301 is past the 300 levels that a language has"},
      {{std::string(LEVELS), 302, "301 | ? ? | | Sailing | COMPASS STERN HELM"},
       "levels.txt:302: Level 301 is past the 300 levels that a language has"},
      {{"templates/Popups/ShopPanel/ShopPanel.yaml", 9, "    margn: [0, 256, 0, 0]"},
       "templates/Popups/ShopPanel/ShopPanel.yaml:9: unknown key \"margn\"",
       false},
      {{"templates/Modules/MenuModule.yaml", 22, "              - {name: homePage, use: Menu/HomePagee}"},
       "templates/Modules/MenuModule.yaml:22: there is no template \"Menu/HomePagee\"",
       false},
      // A template that three others use.
      {{"templates/Modules/PlayScreen.yaml", 9,
        "  - {name: fadePanel, fullBleed: {}, image: {sprite: level/dimm, alpha: 0}}"},
       "templates/Modules/PlayScreen.yaml:9: there is no sprite \"level/dimm\"",
       false},
      {{"templates/Popups/ShopPanel/ShopPanel.yaml", 4,
        "  title: {margin: [490, 40, 490, 44], text: {key: shopHeaderTextt}}"},
       "templates/Popups/ShopPanel/ShopPanel.yaml:4: there is no text \"shopHeaderTextt\"",
       false},
      // A public list that names an ordinary word, which no native reader has kept yet.
      {{"lists/node_modules/naughty-words/es.json", 2, "  \"luna\","},
       "naughty-words/es.json:2: naughty-words/es.json names LUNA, which the word graph takes: refuse it in "
       "levels/es/rude.txt, or keep it in kept.txt with its ordinary sense.",
       false},
      // A word that joins the list, while its plural is still in the graph.
      {{"levels/es/rude.txt", 999, "zurrón"},
       "forms.txt:1: ZURRONES, a form of ZURRÓN by the dictionary's rules, is decided by no list: run "
       "`loramel-content forms`, or keep it in kept.txt with its ordinary sense.",
       false},
      // A track that a new section has outgrown.
      {{"remote/collection_progress_parameter.txt", 1, "2-c|50,3-c|50+h|1"},
       "remote/collection_progress_parameter.txt:1: the collection's stages take 5 flowers, and sections/sections.yaml "
       "has",
       false},
  };
  ASSERT_EQ(Joined(BuildContent(_folders)), "");
  const auto index = [&] { return ReadFile(_folders.resources / OutputFolder::INDEX_NAME).value_or(""); };
  const std::string good = index();
  for (const auto& [edit, message, levelsNamesIt] : cases) {
    SCOPED_TRACE(edit.line);
    const auto [built, completed] = ProblemsWith(edit);
    // What the game and the tests load stays as the last good build left it.
    EXPECT_EQ(index(), good);
    // Once, and in the same sentence, by every tool.
    EXPECT_THAT(built, HasSubstr(message));
    EXPECT_THAT(built, Not(HasSubstr("\n")));
    EXPECT_EQ(completed, levelsNamesIt ? built : "");
    // The board that such words cannot give says nothing of why.
    EXPECT_THAT(built, Not(ContainsRegex("Could not fill|gives no board|None of")));
  }
  EXPECT_EQ(Joined(BuildContent(_folders)), "");
}

// A mistake in the levels stops the build, and still the checks of the templates and the texts have their say, so
// that mending takes one round.
TEST_F(ContentMistakes, OfLevelsTemplatesAndTextsAreNamedInOneRun) {
  ASSERT_EQ(Joined(BuildContent(_folders)), "");
  const auto [built, completed] = ProblemsWith({
      {"levels/en/levels.txt", 3, "2 | 2592 2020 | | Colors | GREEN RED QQQQ"},
      {"templates/Popups/ShopPanel/ShopPanel.yaml", 9, "    margn: [0, 256, 0, 0]"},
      {"texts/menu.yaml", 1, "homeText: {en: \"Home\"}"},
  });
  EXPECT_THAT(built, HasSubstr("levels.txt:3: QQQQ is not in the dictionary."));
  EXPECT_THAT(built, HasSubstr("ShopPanel.yaml:9: unknown key \"margn\""));
  EXPECT_THAT(built, HasSubstr("menu.yaml:1:"));
  EXPECT_EQ(Joined(BuildContent(_folders)), "");
}

}  // namespace
}  // namespace loramel
