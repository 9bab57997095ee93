#include "host/desktop/desktop_entry.h"

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

constexpr const char* ICON = "pictures/brand/icon.png";
// This entry stands beside the installed one in the menu, so it says what that one says.
constexpr const char* COMMENT = "Swipe words, grow flowers and solve a daily saying";

std::string Value(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\n", "\\n"), "\r", "\\r");
}

// One word of an Exec line, which has quoting rules of its own on top of a value's.
std::string Argument(std::string word) {
  for (const std::string_view special : {"\\", "\"", "`", "$"}) {
    word = ReplaceAll(word, special, fmt::format("\\{}", special));
  }
  return Value('"' + ReplaceAll(word, "%", "%%") + '"');
}

std::string IconPath(std::string_view resource) { return Value(Resources::Get().PathOf(resource).string()); }

}  // namespace

DesktopEntry::DesktopEntry(const std::filesystem::path& applicationsFolder, std::string launchShortcut,
                           std::vector<std::string> launchArguments, ServiceLink& link)
    : _folder(applicationsFolder),
      _launchShortcut(std::move(launchShortcut)),
      _launchArguments(std::move(launchArguments)),
      _link(link) {
  // Without it the shortcuts are not published, which the game reports and plays on.
  std::error_code unknown;
  _program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  // The installed entry starts the game on the player's own folders, and offers the same actions.
  const std::filesystem::path installedEntry =
      _program.parent_path().parent_path() / "share/applications" / INSTALLED_FILE_NAME;
  const bool installed = !_program.empty() && std::filesystem::exists(installedEntry, unknown);
  if (!installed || !_launchArguments.empty()) _file = _folder / FILE_NAME;
}

void DesktopEntry::AddShortcut(const Shortcut& shortcut) {
  if (!_link.IsWorking()) Fail("The desktop takes no shortcuts.");
  if (_program.empty()) Fail("The game cannot tell where its program is, which the shortcuts start.");
  const auto known = std::ranges::find(_shortcuts, shortcut.id, &Shortcut::id);
  (known == _shortcuts.end() ? _shortcuts.emplace_back() : *known) = shortcut;
  ForgetEarlierEntry();
  if (!_file.empty()) WriteFileAtomically(_file, Compose());
}

// What an earlier version wrote there starts its program by absolute path, while an install's own entry starts
// `loramel`. Left there, it would go on hiding the installed entry, and outlive the program as a dead item.
void DesktopEntry::ForgetEarlierEntry() {
  if (std::exchange(_forgotEarlierEntry, true)) return;
  const std::filesystem::path earlier = _folder / INSTALLED_FILE_NAME;
  const std::optional<std::string> text = ReadFile(earlier);
  if (!text || text->find("\nExec=\"/") == std::string::npos) return;
  std::error_code ignored;
  std::filesystem::remove(earlier, ignored);
}

std::string DesktopEntry::Compose() const {
  std::string program = Argument(_program.string());
  for (const std::string& argument : _launchArguments) program += " " + Argument(argument);
  std::string names;
  std::string actions;
  for (const Shortcut& shortcut : _shortcuts) {
    names += fmt::format("shortcut{};", shortcut.id);
    // An action has one label, and a menu has room for the long one.
    actions += fmt::format("\n[Desktop Action shortcut{0}]\nName={1}\nIcon={2}\nExec={3} --shortcut {0}\n", shortcut.id,
                           Value(shortcut.subtitle.empty() ? shortcut.title : shortcut.subtitle),
                           IconPath(shortcut.icon), program);
  }
  return fmt::format(
      "[Desktop Entry]\nType=Application\nName=Loramel Word "
      "Search\nComment={}\nCategories=Game;LogicGame;\nIcon={}\nTryExec={}\nExec={}\n"
      "Actions={}\n{}",
      COMMENT, IconPath(ICON), Value(_program.string()), program, names, actions);
}

}  // namespace loramel
