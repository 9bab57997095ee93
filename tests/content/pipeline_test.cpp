/*
 * Runs the content build steps and checks on small source trees in a temporary folder, then
 * compares the built resources and the reported problems. Put writes a source file, RunSteps runs
 * the given steps in a fresh Build, and RunCheck first builds fonts, pictures and templates so
 * that a check has built content to look at. Both return the problems with paths relative to the
 * folder. The folder lasts for a whole test, so a second run shows what is reused, rebuilt or
 * removed. The RunProgram test at the end needs none of this.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/checks/reference_check.h"
#include "content/checks/text_check.h"
#include "content/pipeline/program.h"
#include "content/steps/copies.h"
#include "content/steps/pictures.h"
#include "content/steps/remote_defaults.h"
#include "content/steps/texts.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The smallest picture that will do: the reference test needs a sprite named "dot" to exist, not
// to show anything.
constexpr std::string_view DOT = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="6"/>)";

class ContentPipelineTest : public testing::Test {
 protected:
  void Put(std::string_view file, std::string_view text) { WriteFileAtomically(_folders.root / file, text); }

  // A new Build for each run means that whatever a later run knows of an earlier one comes from
  // the files on disk.
  std::vector<std::string> RunSteps(std::vector<Build::Step> steps) {
    Build build(_folders);
    build.Run(steps);
    return ProblemsOf(build);
  }

  // The build must be free of problems first, or a check would look at half-built content. The
  // check gets its own Project over the same folders, and RunJobs comes before the problems are
  // read so that those found in queued jobs count too.
  std::vector<std::string> RunCheck(void (*check)(Project&)) {
    EXPECT_THAT(RunSteps({BuildFonts, BuildPictures, BuildTemplates}), IsEmpty());
    Project project(_folders);
    check(project);
    project.RunJobs();
    return ProblemsOf(project);
  }

  std::vector<std::string> ProblemsOf(const Project& project) const {
    auto problems = project.ProblemList();
    // Cuts off the root, which differs from run to run, so "<root>/content/texts/b.yaml:2: ..."
    // becomes "content/texts/b.yaml:2: ...".
    for (std::string& problem : problems) problem = ReplaceAll(problem, _folders.root.string() + '/', "");
    return problems;
  }

  // These three depend on their order of declaration: the paths are taken from the folder, and the
  // resources are read from the "built" path in _folders.
  TemporaryFolder _folder;
  ProjectFolders _folders{_folder.Path(), _folder.Path() / "built", _folder.Path() / "cache"};
  Resources _resources{_folders.resources};
};

TEST_F(ContentPipelineTest, TouchesOnlyWhatChangedAndRemovesOnlyItsOwnStaleFiles) {
  for (const char* name : {"kept", "edited", "removed", "lost"})
    Put(fmt::format("content/resources/{}.txt", name), "old");
  // A file in the built folder that no step made. It has no source either, just like the output of
  // "removed" later on, yet it has to stay.
  Put("built/foreign", "");
  RunSteps({BuildPlainResources});
  // Backdating the built file makes a needless rewrite visible, since writing it again would give
  // it a time of about now.
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(_resources.PathOf("kept"), longAgo);

  Put("content/resources/edited.txt", "new");
  fs::remove(_folders.root / "content/resources/removed.txt");
  // Here the output goes while its source stays the same, so comparing sources alone would not
  // bring it back.
  fs::remove(_resources.PathOf("lost"));
  EXPECT_THAT(RunSteps({BuildPlainResources}), IsEmpty());

  EXPECT_EQ(fs::last_write_time(_resources.PathOf("kept")), longAgo);
  EXPECT_EQ(_resources.Read("edited"), "new");
  EXPECT_EQ(_resources.Read("lost"), "old");
  EXPECT_FALSE(_resources.Exists("removed"));
  EXPECT_TRUE(_resources.Exists("foreign"));
}

TEST_F(ContentPipelineTest, MakesARecipeOnceAndKeepsNoFailure) {
  const Cache cache(_folders.cache);
  const Recipe recipe = Recipe("r").Add("ab").Add("c");
  // The failure passes through to the caller and nothing is stored, so the next Get runs its own
  // maker and stores "first". The Get after that finds "first" and ignores the maker of "second".
  EXPECT_THROW(cache.Get(recipe, []() -> std::string { Fail("broken"); }), Error);
  EXPECT_EQ(cache.Get(recipe, [] { return "first"; }), "first");
  EXPECT_EQ(cache.Get(recipe, [] { return "second"; }), "first");
  // "ab" + "c" and "a" + "bc" both join to "abc". The recipe has to keep its parts apart, or this
  // would return "first".
  EXPECT_EQ(cache.Get(Recipe("r").Add("a").Add("bc"), [] { return "other"; }), "other");
}

TEST_F(ContentPipelineTest, ABrokenSourceFailsEveryBuildAndRemovesNothing) {
  Put("content/texts/a.yaml", "play: {en: Play, pt-BR: Jogar}\n");
  EXPECT_THAT(RunSteps({BuildTexts}), IsEmpty());
  Put("content/texts/b.yaml", "fine: {en: Fine}\nhello: {en: Hello, friend}\n");
  // The second run has unchanged sources and must still report the mistake, not take the failed
  // step as done.
  for (int run = 0; run < 2; ++run)
    EXPECT_THAT(RunSteps({BuildTexts}), ElementsAre(StartsWith("content/texts/b.yaml:2: ")));
  // The output of the earlier good build is still in place after both failures.
  EXPECT_EQ(_resources.Read("texts/pt-BR.json"), R"({"play":"Jogar"})");
}

TEST_F(ContentPipelineTest, RemoteDefaultsAreOneLineEachAndCannotHoldTheSeparator) {
  Put("content/remote/b.json", "{\n  \"z\": 1,\n  \"a\": [2]\n}\n");
  Put("content/remote/a.txt", " 1,2;3\n");
  EXPECT_THAT(RunSteps({BuildRemoteDefaults}), IsEmpty());
  // Each line is the file's name without extension, "&" and the value. Plain text loses its outer
  // whitespace, and JSON is written without whitespace but keeps its keys in source order, "z"
  // before "a".
  EXPECT_EQ(_resources.Read("RCDefaults"), "a&1,2;3\nb&{\"z\":1,\"a\":[2]}\n");

  Put("content/remote/c.json", "[\n\"this & that\"]");
  Put("content/remote/d.json", "{\n\n oops}");
  EXPECT_THAT(RunSteps({BuildRemoteDefaults}),
              ElementsAre(StartsWith("content/remote/c.json:2: "), StartsWith("content/remote/d.json:3: ")));
}

TEST_F(ContentPipelineTest, APatternMakesAPictureOfEveryCombinationOfItsVariants) {
  // The "${...}" marks are filled from box.yaml, which shares the picture's name, and from the
  // file named in data-variants.
  Put("content/art/ui/box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="8" fill="${fill}"
      data-slice="1 2 3 4" data-variants="colors.yaml"/>)");
  Put("content/art/ui/colors.yaml", "red: {fill: red}");
  Put("content/art/ui/box.yaml", "default: {width: 10}\nwide: {width: 20}");
  EXPECT_THAT(RunSteps({BuildPictures}), IsEmpty());
  // One color times two widths gives two pictures. "default" adds nothing to a name while "red"
  // and "wide" do, and as the colors have no default there is no plain "ui/box" or "ui/box_wide".
  EXPECT_EQ(nlohmann::json::parse(_resources.Read("pictures/index.json")), R"({
      "ui/box_red": {"width": 10, "height": 8, "slice": [1, 2, 3, 4]},
      "ui/box_red_wide": {"width": 20, "height": 8, "slice": [1, 2, 3, 4]}})"_json);
  // The first four bytes of a PNG file. "P" is no hex digit, so the escape ends at 89.
  EXPECT_THAT(_resources.Read("pictures/ui/box_red_wide.png"), StartsWith("\x89PNG"));
}

TEST_F(ContentPipelineTest, FindsMistakesInTexts) {
  // The text "good" shows what is allowed: placeholders in another order or without spaces, and
  // characters that the fonts do have. In "bad", tr loses a "%@", es gains "{0}", ru has a
  // character without a glyph, and pt-BR is absent, which is reported at the key's line as it has
  // no line of its own.
  Put("content/texts/a.yaml",
      R"(good: {en: "%@ {0} {1}", tr: "{1} ğ %@ {0}", es: "%@{0}{1}", ru: "%@{0}{1} ё", pt: "%@{0}{1}", pt-BR: "%@{0}{1} 🦊"}
bad:
  en: "%@ of %@"
  tr: "%@"
  es: "%@ de %@ {0}"
  ru: "%@ 語 %@"
  pt: "%@ de %@"
)");
  Put("content/texts/b.yaml", "good: {en: a, tr: a, es: a, ru: a, pt: a, pt-BR: a}");
  // Lines end in "\r\n" and carry a language after "#"; neither may cause a complaint. Only the
  // third name has a character that the fonts lack.
  Put("content/resources/WeeklyContest/nicknames.txt", "Ayşe#Turkish\r\nЁжик#Russian\r\nMei語#English\r\n");
  EXPECT_THAT(RunCheck(CheckTexts),
              ElementsAre("content/resources/WeeklyContest/nicknames.txt:3: the fonts lack \"語\" (U+8A9E)",
                          "content/texts/a.yaml:2: \"bad\" has no text in pt-BR",
                          "content/texts/a.yaml:4: \"bad\" has other placeholders in tr than in en",
                          "content/texts/a.yaml:5: \"bad\" has other placeholders in es than in en",
                          "content/texts/a.yaml:6: the fonts lack \"語\" (U+8A9E)",
                          "content/texts/b.yaml:1: \"good\" is already defined at content/texts/a.yaml:1"));
}

TEST_F(ContentPipelineTest, ACountGivesEveryFormOfEachLanguageAndNoOther) {
  // The forms in en make "words" a text about a count, so the plain string in tr is a mistake. The
  // es line gives two problems: "many" is not among its forms, and "other" is absent.
  Put("content/texts/a.yaml", R"(words:
  en: {one: "%@ word", other: "%@ words"}
  tr: "%@ kelime"
  es: {one: "%@ palabra", many: "%@ palabras"}
  ru: {one: "%@ слово", few: "%@ слова"}
  pt: {one: "%@ palavra", other: "%@ palavras", lots: "%@ palavras"}
  pt-BR: {one: "%@ palavra", other: "palavras"}
)");
  EXPECT_THAT(RunCheck(CheckTexts),
              ElementsAre("content/texts/a.yaml:3: \"words\" is about a count and needs its forms in tr",
                          "content/texts/a.yaml:4: \"words\" gives the form \"many\", which es does not use; it takes "
                          "one, other",
                          "content/texts/a.yaml:4: \"words\" lacks the form \"other\" in es, which a count of 0 takes",
                          "content/texts/a.yaml:5: \"words\" lacks the form \"many\" in ru, which a count of 0 takes",
                          "content/texts/a.yaml:6: \"words\" gives the form \"lots\", which pt does not use; it takes "
                          "one, other",
                          "content/texts/a.yaml:7: \"words\" has other placeholders in pt-BR than in en"));

  // Incomplete forms are a matter for the check: pt-BR lacks "other" here and the build still
  // reports nothing. Each form becomes an entry of its own, named key, "|" and form.
  Put("content/texts/a.yaml", "words: {en: {one: \"%@ word\", other: \"%@ words\"}, pt-BR: {one: \"%@ palavra\"}}");
  EXPECT_THAT(RunSteps({BuildTexts}), IsEmpty());
  EXPECT_EQ(_resources.Read("texts/en.json"), R"({"words|one":"%@ word","words|other":"%@ words"})");
}

TEST_F(ContentPipelineTest, FindsReferencesThatLeadNowhere) {
  Put("content/art/dot.svg", DOT);
  Put("content/texts/a.yaml", "play: {en: Play}\nwords: {en: {one: \"%@ word\", other: \"%@ words\"}}");
  Put("content/templates/Panel.yaml", R"(children:
  - {use: Panel, image: {sprite: dot}, text: {key: play}}
  - use: Pane
    image: dash
    text: {key: pause}
  - {repeat: 2, image: "dot_{i}", set: {icon: {image: none}}}
)");
  // Nothing on the first two lines may be reported: an emoji sprite, a name joined at run time, a
  // sprite that is merely tried, and a call inside a comment. The last line mixes up the two kinds
  // of text both ways, as "play" has no forms and "words" has them.
  Put("src/a.cpp", R"(LoadSprite("dot"); LoadSprite("emoji:🦊"); LoadSprite("dot_" + color); TryLoadSprite("maybe");
// Localize("example")
Localize("pause", 1); Instantiate("Pane", parent);
LocalizeCount("words", 2); LocalizeCount("play", 2); Localize("words");
)");
  EXPECT_THAT(
      RunCheck(CheckReferences),
      UnorderedElementsAre("content/templates/Panel.yaml:3: there is no template \"Pane\"",
                           "content/templates/Panel.yaml:4: there is no sprite \"dash\"",
                           "content/templates/Panel.yaml:5: there is no text \"pause\"",
                           "src/a.cpp:3: there is no text \"pause\"", "src/a.cpp:3: there is no template \"Pane\"",
                           "src/a.cpp:4: there is no text about a count \"play\"",
                           "src/a.cpp:4: \"words\" is about a count, and LocalizeCount picks its form"));
}

TEST(RunProgramTest, PassesArgumentsUntouchedAndQuotesAFailure) {
  // The argument reaches echo as it is. Through a shell, $HOME would be expanded and ";" would end
  // the command.
  EXPECT_EQ(RunProgram({"echo", "$HOME; *"}), "$HOME; *\n");
  EXPECT_EQ(RunProgram({"cat"}, "input"), "input");
  // The message has to carry what the program itself wrote about its failure, as that names the
  // file. The next line covers a program that cannot be started at all.
  EXPECT_THAT([] { RunProgram({"cat", "/no/such/file"}); }, testing::ThrowsMessage<Error>(HasSubstr("/no/such/file")));
  EXPECT_THROW(RunProgram({"no-such-program"}), Error);
}

}  // namespace
}  // namespace loramel
