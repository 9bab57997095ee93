#include <random>

#include "app/app.h"
#include "core/version.h"
#include "engine/base/command_line.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/time.h"
#include "engine/base/unicode.h"
#include "engine/base/wall_clock.h"
#include "engine/render/bitmap.h"
#include "engine/render/decode_thread.h"
#include "engine/render/renderer.h"
#include "engine/window/display_loss.h"
#include "engine/window/event_pump.h"
#include "engine/window/frame_loop.h"
#include "engine/window/message_window.h"
#include "engine/window/window.h"
#include "host/host.h"

namespace loramel {
namespace {

constexpr char TITLE[] = "Loramel Word Search";

struct Arguments {
  std::string dataFolder;
  std::string settingsFile;
  std::string shortcut;
  bool debug = false;
};

HostOptions MakeHostOptions(const Arguments& arguments) {
  const Folders folders = arguments.dataFolder.empty() ? Folders::OfUser() : Folders::Under(arguments.dataFolder);
  const Settings settings = arguments.settingsFile.empty() ? Settings::LoadIfPresent(folders.settingsFile)
                                                           : Settings::Load(arguments.settingsFile);
  // A game kept in a folder of its own starts there again from its shortcuts.
  std::vector<std::string> launchArguments;
  if (!arguments.dataFolder.empty()) launchArguments = {"--data-dir", folders.data.string()};
  return {folders, settings, arguments.shortcut, launchArguments};
}

// Beside the player's progress, so that each data folder opens its window where it last stood.
constexpr char WINDOW_PLACE_FILE[] = "window.json";

// Absent, or unreadable as from another version, it is as if there were none.
std::optional<WindowPlace> ReadWindowPlace(const std::filesystem::path& file) {
  try {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return std::nullopt;
    const Json json = Json::parse(*text);
    return WindowPlace{{json.at("x").get<int>(), json.at("y").get<int>()},
                       {json.at("width").get<int>(), json.at("height").get<int>()},
                       json.value("maximized", false)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A place that cannot be kept costs only the next start's place, which is no reason to trouble the player.
void WriteWindowPlace(const std::filesystem::path& file, const WindowPlace& place) {
  const Json json = {{"x", place.position.x},
                     {"y", place.position.y},
                     {"width", place.size.x},
                     {"height", place.size.y},
                     {"maximized", place.maximized}};
  try {
    WriteFileAtomically(file, json.dump());
  } catch (const std::exception& error) {
    fmt::print(stderr, "loramel: The window's place was not kept: {}\n", Printable(error.what()));
  }
}

// A report may quote what a server or a file sent.
void PrintError(Severity, std::string_view context, std::string_view message) {
  fmt::print(stderr, "loramel: {}: {}\n", Printable(context), Printable(message));
}

void SetIcon(Window& window) {
  if (const auto icon = Resources::Get().TryRead("pictures/brand/icon.png")) window.SetIcon(Bitmap::Decode(*icon));
}

void Play(const Arguments& arguments) {
  const SystemWallClock clock;
  HostOptions hostOptions = MakeHostOptions(arguments);
  const std::filesystem::path placeFile = hostOptions.folders.data / WINDOW_PLACE_FILE;
  // Before anything is written, so that a start without a display leaves no trace.
  Window window({.title = TITLE, .place = ReadWindowPlace(placeFile)});
  // Before the game, so that the loading screen's pictures decode beside it and the renderer's helper compiles the
  // programs while it is being built.
  const DecodeThread decodeThread;
  Renderer renderer;
  Host host(std::move(hostOptions));

  App app(host, {.randomSeed = std::random_device()(),
                 .debug = arguments.debug,
                 .onError = PrintError,
                 .viewport = window.PixelSize()});

  EventPump events(window);
  events.onFocusChanged.Subscribe(app, [&](bool focused) { app.SetFocused(focused); });
  events.onMinimizedChanged.Subscribe(app, [&](bool minimized) { app.SetPaused(minimized); });
  bool stepping = false;
  const DisplayLossWatch displayLoss([&] {
    // A frame cut off halfway would store only some of its changes, so only the frames before it count then.
    if (!stepping) app.Quit();
    fmt::print(stderr, "loramel: The display has gone away. The game has kept your progress and closed.\n");
  });
  // The icon comes once the first frame has been drawn, which decoding it would hold back.
  bool hasIcon = false;
  WindowPlace place = window.Place();
  RunFrameLoop(window, renderer, events, [&](float seconds) {
    if (!hasIcon && Time::Frame() > 0) {
      SetIcon(window);
      hasIcon = true;
    }
    place = window.Place();
    stepping = true;
    app.Step(seconds);
    stepping = false;
    if (app.IsQuitRequested()) events.RequestQuit();
  });
  app.Quit();
  WriteWindowPlace(placeFile, place);
}

}  // namespace
}  // namespace loramel

int main(int argc, char** argv) {
  loramel::Arguments arguments;
  CLI::App cli("Swipe words on a letter grid, grow flowers, solve a daily quote.", "loramel");
  cli.set_version_flag("--version", fmt::format("{} {}", loramel::TITLE, loramel::GameVersion()));
  cli.add_option("--data-dir", arguments.dataFolder, "Keep everything in this folder")->type_name("DIR");
  cli.add_option("--settings", arguments.settingsFile, "Read the settings from this file")->type_name("FILE");
  cli.add_option("--shortcut", arguments.shortcut, "Start as that desktop shortcut does")->type_name("ID");
  cli.add_flag("--debug", arguments.debug, "Let F12 open the debug panel");
  if (const std::optional<int> status = loramel::ParseArguments(cli, argc, argv)) return *status;

  try {
    loramel::Play(arguments);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    const std::string message = loramel::Printable(error.what());
    fmt::print(stderr, "loramel: {}\n", message);
    // Started from the desktop's menu, the game has no error output that anyone reads.
    loramel::ShowMessageWindow(loramel::TITLE, message);
    return EXIT_FAILURE;
  }
}
