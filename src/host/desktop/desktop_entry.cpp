#include "host/desktop/desktop_entry.h"

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

constexpr const char* ICON = "pictures/brand/icon.png";
// This entry hides the installed one of the same name, so it says what that one says.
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

void DesktopEntry::AddShortcut(const Shortcut& shortcut) {
  if (!_link.IsWorking()) Fail("The desktop takes no shortcuts.");
  const auto known = std::ranges::find(_shortcuts, shortcut.id, &Shortcut::id);
  (known == _shortcuts.end() ? _shortcuts.emplace_back() : *known) = shortcut;
  WriteFileAtomically(_file, Compose());
}

std::string DesktopEntry::Compose() const {
  std::string program = Argument(std::filesystem::read_symlink("/proc/self/exe").string());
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
      "Search\nComment={}\nCategories=Game;LogicGame;\nIcon={}\nExec={}\n"
      "Actions={}\n{}",
      COMMENT, IconPath(ICON), program, names, actions);
}

}  // namespace loramel
