/*
 * Describes the computer to the game and reaches the desktop around it. DesktopDevice gathers its
 * description once, when it is constructed, shows notifications through a separate notify-send
 * process and opens addresses through SDL. DetachedDevice has a fixed description apart from its
 * identifier, and only records the addresses it is asked to open.
 */
#include "host/desktop/devices.h"

#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

std::string FirstLineOf(const std::filesystem::path& file) {
  // A file that cannot be read counts as an empty one, which callers take as their cue for a
  // fallback.
  return std::string(Trim(Split(ReadFile(file).value_or(""), "\n").front()));
}

std::string UniqueId(const std::filesystem::path& dataFolder) {
  const auto file = dataFolder / "device_id";
  std::string id = FirstLineOf(file);
  // A stored identifier is kept if it is all hex digits, whatever its length; anything else is
  // replaced. The unsigned char matters because isxdigit is undefined for negative values.
  if (!id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isxdigit(c); })) return id;
  std::random_device entropy;
  // Four 32-bit numbers, each padded to eight digits, always make 32.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  WriteFileAtomically(file, id);
  return id;
}

// "pt_BR.UTF-8" gives "pt-BR".
std::string SystemLocale() {
  // The first variable that is set and not empty decides. LANGUAGE may hold a list such as
  // "de:fr", and cutting at the colon keeps its first choice, "de".
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale(value, std::strcspn(value, ":.@"));
    return locale == "C" || locale == "POSIX" ? "en" : ReplaceAll(locale, "_", "-");
  }
  return "en";
}

DeviceInfo DescribeComputer(const std::filesystem::path& dataFolder) {
  // Zeroed first, so that a failing uname leaves empty strings to read.
  utsname system{};
  uname(&system);
  const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
  return {.model = product.empty() ? system.machine : product,
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
          .locale = SystemLocale(),
          .uniqueId = UniqueId(dataFolder)};
}

// Starts a program quietly, without waiting for it. Nothing when it is not installed.
std::optional<pid_t> Spawn(std::vector<std::string> command) {
  // posix_spawnp wants writable strings and a closing null pointer. The pointers lead into
  // `command`, which is taken by value and stays alive through the call. No shell is involved, so
  // quotes or dollar signs in an argument are plain text.
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // The actions run in the order they were added: stdout has to point to /dev/null before stderr
  // becomes a copy of it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? std::optional(process) : std::nullopt;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder) : Device(DescribeComputer(dataFolder)) {}

bool DesktopDevice::IsInternetReachable() const {
  ifaddrs* addresses = nullptr;
  if (getifaddrs(&addresses) != 0) return false;
  bool isReachable = false;
  for (const ifaddrs* address = addresses; address; address = address->ifa_next) {
    // An interface can come without an address, in which case ifa_addr is null.
    const int family = address->ifa_addr ? address->ifa_addr->sa_family : AF_UNSPEC;
    // True only with IFF_RUNNING set and IFF_LOOPBACK clear, so the loopback interface never
    // counts. Nothing is sent to find out.
    const bool leadsOut = (address->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    isReachable |= leadsOut && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(addresses);
  return isReachable;
}

void DesktopDevice::ShowNotification(const std::string& title, const std::string& text) {
  // waitpid gives 0 while a notifier still runs, so the others are dropped from the list. This
  // also collects finished children, which would otherwise stay behind as zombies.
  std::erase_if(_notifiers, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
  // The "--" ends the options, so a title that starts with a dash is still shown as text.
  if (const auto process = Spawn({"notify-send", "--app-name=Loramel Word Search", "--", title, text})) {
    _notifiers.push_back(*process);
  }
}

bool DesktopDevice::Open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

DetachedDevice::DetachedDevice(const std::filesystem::path& dataFolder)
    : Device({.model = "Detached", .operatingSystem = "Linux", .locale = "en", .uniqueId = UniqueId(dataFolder)}) {}

bool DetachedDevice::Open(const std::string& url) {
  openedUrls.push_back(url);
  return true;
}

}  // namespace loramel
