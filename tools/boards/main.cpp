/*
 * Runs the board browser as a desktop program: it reads the options, opens a window and steps the
 * scene in a frame loop. Run keeps the window, the services and the log as locals, so they last as
 * long as the loop does. With --log, each board that the scene shows is analysed, added to a table
 * and printed. Exceptions that leave Run become a line on stderr and a failing exit status in
 * main.
 */
#include <fstream>

#include "boards/level_generator_script.h"
#include "core/localization/devad_localization.h"
#include "core/remote/remote_config_manager.h"
#include "core/ui/core_components.h"
#include "engine/base/command_line.h"
#include "engine/engine.h"
#include "engine/render/decode_thread.h"
#include "engine/render/renderer.h"
#include "engine/store/preference_store.h"
#include "engine/window/clipboard.h"
#include "engine/window/event_pump.h"
#include "engine/window/frame_loop.h"
#include "engine/window/window.h"
#include "host/folders.h"
#include "host/remote_config.h"
#include "platform/ab_switches.h"
#include "wordsearch/generator/board_summary.h"

namespace loramel {
namespace {

constexpr Vec2Int WINDOW_SIZE{1440, 810};
// In the game's data folder, as the project's folder is for what a person edits.
constexpr char LOG_FILE[] = "boards.tsv";

// The engine and the few services that a board stands on. It has the shipped remote values and stores nothing.
struct Workshop {
  Workshop() {
    RegisterService<EventBus>();
    RegisterService<RemoteConfigManager>(remoteConfig);
    RegisterService<GameplayFontConfig>();
    BoardOrientationABManager::Initialize();
    RegisterCoreComponents(engine.templates);
  }
  // A destructor's body runs before the members go. Since services is declared after engine it
  // would be destroyed first, so the engine is cleared while both still stand.
  ~Workshop() { engine.Clear(); }

  PreferenceStore store;
  LocalRemoteConfig remoteConfig;
  Engine engine{0};
  ServiceLocator services;
};

struct Options {
  bool logs = false;
  std::filesystem::path root = LevelGeneratorOutputs::DefaultProjectRoot();
};

void Run(const Options& options) {
  // Checked before the window opens, so a wrong --root ends with nothing but a message.
  if (!is_directory(options.root / "content"))
    Fail("There is no content/ in {}. Name the project's folder with --root.", options.root.string());
  Window window({.title = "Loramel boards", .size = WINDOW_SIZE});
  const DecodeThread decodeThread;
  Renderer renderer;
  Workshop workshop;

  LevelGeneratorOutputs outputs{.copyToClipboard = SetClipboardText, .projectRoot = options.root};
  // Declared outside the branch, because the callback holds a reference to it and writes for as
  // long as the frame loop runs.
  std::ofstream log;
  if (options.logs) {
    const Folders folders = Folders::OfUser();
    folders.EnsureWritable();
    const std::filesystem::path file = folders.data / LOG_FILE;
    // Opening without append mode empties the table of an earlier run.
    log.open(file);
    // The header doubles as the test of the file: if opening failed, the stream is still in its
    // failed state and this write fails too.
    if (!(log << BoardSummary::TSV_HEADER << std::endl)) Fail("{} cannot be written.", file.string());
    fmt::print("The figures of the boards go to {}\n", file.string());
    outputs.onBoardShown = [&](const CreatedLevel& board) {
      const BoardSummary summary = AnalyzeBoard(board, DevadLocalization::GetLanguageCode());
      // std::endl flushes each row, so the table can be read while the program runs.
      log << summary.TSVLog() << std::endl;
      fmt::print("{}\n\n", summary.Log());
    };
  }
  // The scene keeps its own outputs, so the callbacks have to be set by now.
  Instantiate<LevelGeneratorScript>(LevelGeneratorScript::TEMPLATE, workshop.engine.scene.Stage(), outputs);

  EventPump events(window);
  RunFrameLoop(window, renderer, events, [&](float seconds) { workshop.engine.Step(seconds); });
}

}  // namespace
}  // namespace loramel

int main(int argc, char** argv) {
  loramel::Options options;
  CLI::App cli("Browse the boards that a level's words can make, and copy the seed of the best.", "loramel-boards");
  cli.add_flag("--log", options.logs,
               "Print every board that is shown, and list its figures in boards.tsv in the game's data folder");
  cli.add_option("--root", options.root, "The folder that holds content/, whose rules the boards keep")
      ->type_name("DIR");
  // A status means that parsing has already settled the outcome, and the program ends before Run.
  if (const std::optional<int> status = loramel::ParseArguments(cli, argc, argv)) return *status;

  try {
    loramel::Run(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "loramel-boards: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
