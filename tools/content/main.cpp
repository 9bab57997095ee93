/*
 * Parses the command line, runs the one command that it names and turns the outcome into an exit
 * status. The options write into locals of main, which the commands' callbacks read by reference
 * after the parse, so those locals have to outlive it. Build, check, levels and forms leave their
 * findings in one shared list, and an exception becomes one more entry. The list goes to stderr,
 * and anything in it means failure.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "content/commands.h"
#include "content/levels/board_command.h"
#include "content/levels/level_sources.h"
#include "content/levels/levels_command.h"
#include "engine/base/command_line.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

void AddBoardCommand(CLI::App& app, BoardRequest& request, const ProjectFolders& folders) {
  // The option writes to this string after the function has returned, so it lives on the heap, and
  // the callback's copy of the pointer keeps it alive.
  const auto language = std::make_shared<std::string>("en");
  const std::map<std::string, LevelGeneratorStrategyEnum> strategies = {
      {"default", LevelGeneratorStrategyEnum::DEFAULT},
      {"daily", LevelGeneratorStrategyEnum::DAILY},
      {"square", LevelGeneratorStrategyEnum::SQUARE}};
  CLI::App& board = *app.add_subcommand("board", "Print the boards that some words give");
  // The check runs before the function does, so `at` meets no unknown name. The map is captured by
  // copy because the original ends with this function.
  board
      .add_option_function<std::string>(
          "--strategy", [&request, strategies](const std::string& name) { request.strategy = strategies.at(name); },
          "The kind of board")
      ->check(CLI::IsMember(strategies));
  board.add_option("--first-letter-ratio", request.input.firstLetterRatio, "The share of first letters in the filler");
  board.add_flag("--adjacent-diagonals", request.input.allowAdjacentDiagonalWords,
                 "Let diagonal words lie side by side");
  board.add_option("--seed", request.input.seed, "The first seed")->required();
  board.add_option("--count", request.count, "How many seeds to try")->check(CLI::NonNegativeNumber);
  board.add_option("WORD", request.words, "The words, as they are to stand on the board")->required();
  board.add_option("--language", *language, "The language of the words, whose rude words the board must not spell")
      ->check(CLI::IsMember({"en", "es", "tr", "ru", "pt", "pt-BR"}));
  board.callback([&request, &folders, language] {
    const LevelFolder folder(Project(folders), *language);
    // A missing file is no error here: request.rude then stays as it was.
    if (std::filesystem::exists(folder.File(LevelFolder::RUDE_WORDS).path)) request.rude = folder.ReadRudeWords();
    PrintBoards(request, std::cout);
  });
}

}  // namespace
}  // namespace loramel

int main(int argc, char** argv) {
  using namespace loramel;

  // From build/debug/share/loramel, three steps up lead to build/content-cache. That is settled
  // before the parse, so --resources alone does not move the cache.
  const std::filesystem::path resources = Resources::DefaultFolder();
  // The resources lie in build/<preset>/share/loramel, and all presets share one cache.
  ProjectFolders folders{".", resources, (resources / "../../../content-cache").lexically_normal()};
  CLI::App app("Turns content/ into the resources of Loramel Word Search, and checks them.", "loramel-content");
  // At most one command, and its absence is told after the parse, so that a mistyped one is named as what it is.
  app.require_subcommand(0, 1)->fallthrough();
  // Falling through lets these options follow the command as well, as in `check --root dir`.
  app.add_option("--root", folders.root, "The folder that holds content/ and src/")->check(CLI::ExistingDirectory);
  app.add_option("--resources", folders.resources, "Where the built resources go");
  app.add_option("--cache", folders.cache, "Where slow results are kept between builds");

  // CLI11 calls this when the line is parsed but before the command's own callback, so throwing
  // here keeps the command from starting. The board command is let through because it can do
  // without content/.
  app.parse_complete_callback([&] {
    if (app.get_subcommands().empty()) throw CLI::RequiredError("One of the commands build, check, levels and board");
    if (!app.got_subcommand("board") && !is_directory(folders.root / "content"))
      Fail("There is no content/ here. Name the project's folder with --root.");
  });

  std::vector<std::string> problems;
  // The build checks what it has built, so the two are one; "check" is the name that says what is wanted.
  const auto build = [&] { problems = BuildContent(folders); };
  app.add_subcommand("build", "Bring the resources up to date, then look for mistakes in the content")->callback(build);
  app.add_subcommand("check", "The same as build")->callback(build);
  bool reseed = false;
  app.add_subcommand("levels", "Pick the seeds that are missing, and compose the levels that are")
      ->callback([&] { problems = CompleteLevels(folders, reseed); })
      ->add_flag("--reseed", reseed, "Pick again the committed seeds whose boards the check refuses");
  app.add_subcommand("forms", "Write the forms of the rude words that the dictionaries' rules make (forms.txt)")
      ->callback([&] { problems = WriteRudeForms(folders); });
  BoardRequest boardRequest;
  AddBoardCommand(app, boardRequest, folders);

  try {
    // ParseError is a std::exception too, so its handler has to come first. CLI11 also throws one
    // for --help.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return ExitStatusOf(app, error);
  } catch (const std::exception& error) {
    problems.push_back(error.what());
  }
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
