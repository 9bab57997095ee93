/*
 * Reads the port and the folder from the command line, starts the server on them and stays in its
 * loop; a failure is printed and ends the process with a failure status.
 */
#include <sys/stat.h>

#include "engine/base/command_line.h"
#include "stand_in_server.h"

int main(int argc, char** argv) {
  int port = 0;
  std::string folder;
  CLI::App cli("A loopback stand-in for the game server, the remote configuration and the bundle bucket.",
               "loramel-server");
  cli.add_option("--port", port, "Listen on this port; 0 takes a free one")->required()->check(CLI::Range(0, 65535));
  cli.add_option("--data-dir", folder, "Serve from and save to this folder")->required()->type_name("DIR");
  if (const std::optional<int> status = loramel::ParseArguments(cli, argc, argv)) return *status;

  // What it writes holds the access key and the players' records.
  umask(S_IRWXG | S_IRWXO);
  try {
    // The constructor may already write the settings file, so the file mask has to be set before
    // it.
    loramel::StandInServer server(folder, port);
    fmt::print("Listening on {}\nThe access key is in {}\n", server.Url(), server.SettingsFile().string());
    // Run blocks, and output to a pipe is buffered, so a waiting reader would otherwise not see
    // the address.
    std::fflush(stdout);
    server.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "loramel-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
