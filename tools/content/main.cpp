#include <CLI/CLI.hpp>

#include "content/commands.h"
#include "engine/resources/resources.h"

int main(int argc, char** argv) {
  using namespace loramel;

  const std::filesystem::path resources = Resources::DefaultFolder();
  // The resources lie in build/<preset>/share/loramel, and all presets share one cache.
  ProjectFolders folders{".", resources, (resources / "../../../content-cache").lexically_normal()};
  CLI::App app("Turns content/ into the resources of Loramel Word Search, and checks them.", "loramel-content");
  app.require_subcommand(1)->fallthrough();
  app.add_option("--root", folders.root, "The folder that holds content/ and src/")->check(CLI::ExistingDirectory);
  app.add_option("--resources", folders.resources, "Where the built resources go");
  app.add_option("--cache", folders.cache, "Where slow results are kept between builds");

  app.parse_complete_callback([&] {
    if (!is_directory(folders.root / "content"))
      Fail("There is no content/ here. Name the project's folder with --root.");
  });

  std::vector<std::string> problems;
  app.add_subcommand("build", "Bring the resources up to date")->callback([&] { problems = BuildContent(folders); });
  app.add_subcommand("check", "Build, then look for mistakes in the content")->callback([&] {
    problems = BuildContent(folders);
    if (problems.empty()) problems = CheckContent(folders);
  });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    problems.push_back(error.what());
  }
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
