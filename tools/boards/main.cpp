#include <CLI/CLI.hpp>

#include <fstream>

#include "boards/level_generator_script.h"
#include "core/localization/devad_localization.h"
#include "core/remote/remote_config_manager.h"
#include "core/ui/core_components.h"
#include "engine/engine.h"
#include "engine/render/decode_thread.h"
#include "engine/render/renderer.h"
#include "engine/store/preference_store.h"
#include "engine/window/clipboard.h"
#include "engine/window/event_pump.h"
#include "engine/window/frame_loop.h"
#include "engine/window/window.h"
#include "host/remote_config.h"
#include "platform/ab_switches.h"
#include "wordsearch/generator/board_summary.h"

namespace loramel {
namespace {

constexpr Vec2Int WINDOW_SIZE{1440, 810};
constexpr char LOG_FILE[] = "log.txt";

// The engine and the few services that a board stands on. It has the shipped remote values and stores nothing.
struct Workshop {
  Workshop() {
    RegisterService<EventBus>();
    RegisterService<RemoteConfigManager>(remoteConfig);
    RegisterService<GameplayFontConfig>();
    BoardOrientationABManager::Initialize();
    RegisterCoreComponents(engine.templates);
  }
  ~Workshop() { engine.Clear(); }

  PreferenceStore store;
  LocalRemoteConfig remoteConfig;
  Engine engine{0};
  ServiceLocator services;
};

void Run(bool logs) {
  Window window({.title = "Loramel boards", .size = WINDOW_SIZE});
  const DecodeThread decodeThread;
  Renderer renderer;
  Workshop workshop;

  LevelGeneratorOutputs outputs{.copyToClipboard = SetClipboardText};
  std::ofstream log;
  if (logs) {
    log.open(LOG_FILE);
    if (!(log << BoardSummary::TSV_HEADER << std::endl)) Fail("{} cannot be written.", LOG_FILE);
    outputs.onBoardShown = [&](const CreatedLevel& board) {
      const BoardSummary summary = AnalyzeBoard(board, DevadLocalization::GetLanguageCode());
      log << summary.TSVLog() << std::endl;
      fmt::print("{}\n\n", summary.Log());
    };
  }
  Instantiate<LevelGeneratorScript>(LevelGeneratorScript::TEMPLATE, workshop.engine.scene.Stage(), outputs);

  EventPump events(window);
  RunFrameLoop(window, renderer, events, [&](float seconds) { workshop.engine.Step(seconds); });
}

}  // namespace
}  // namespace loramel

int main(int argc, char** argv) {
  bool logs = false;
  CLI::App cli("Browse the boards that a level's words can make, and copy the seed of the best.", "loramel-boards");
  cli.add_flag("--log", logs, "Print every board that is shown, and list its figures in log.txt");
  CLI11_PARSE(cli, argc, argv);

  try {
    loramel::Run(logs);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "loramel-boards: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
