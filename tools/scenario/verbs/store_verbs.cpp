/*
 * Lets a scenario set, check and print the stored settings, and check or remove files of the data
 * folder. Work on settings goes through WithStore, while files are reached by their path. Setting
 * and checking read key and value with the same two functions, so a value is typed alike in both.
 */
#include "core/prefs/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "scenario/scenario.h"
#include "scenario/verbs/verbs.h"

namespace loramel {
namespace {

std::string ReadKey(Command& command) {
  const std::string name = command.Word();
  const auto key = PlayerPrefsManager::FindKey(name);
  if (!key) Fail("there is no stored setting {}", name);
  return PlayerPrefsManager::GetKeyString(*key);
}

PreferenceValue ReadValue(Command& command) {
  if (command.NextIsQuoted()) return command.Word();
  if (!command.NextIsNumber()) Fail("expected a number, or a text in quotes");
  // The look ahead works on a copy of the command, so the number is still there to be read as a
  // whole number or a fraction.
  if (ParseInt(Command(command).Word())) return command.Int();
  return command.Float();
}

// An absent key reads as 0 or the empty text, as it does in the game.
void ExpectPref(Command& command) {
  const PreferenceValue* stored = PreferenceStore::Get().Find(ReadKey(command));
  const PreferenceValue wanted = ReadValue(command);
  // The blank takes the type of the wanted value, so an absent key meets 0 but not 3. Values of
  // different types are never equal, so a stored whole number does not meet a wanted text.
  const PreferenceValue blank = std::visit([](auto value) { return PreferenceValue(decltype(value)()); }, wanted);
  const PreferenceValue& found = stored ? *stored : blank;
  const std::string value = std::visit([](const auto& held) { return fmt::to_string(held); }, found);
  Require(found == wanted, "it is {}", value);
  NoteSeen(fmt::format("it is {}", value));
}

}  // namespace

void AddStoreVerbs(Scenario& scenario) {
  GameDriver& game = scenario.game;

  scenario.AddVerb("pref", [&](Command& command) {
    const std::string key = ReadKey(command);
    game.WithStore([&] { PreferenceStore::Get().Set(key, ReadValue(command)); });
  });
  scenario.AddExpectation("pref", [&](Command& command) { game.WithStore([&] { ExpectPref(command); }); });
  // Prints the stored settings whose key holds the given text, to see what a long run has done.
  scenario.AddVerb("prefs", [&](Command& command) {
    const std::string part = command.IsEmpty() ? "" : ToLowerAscii(command.Word());
    game.WithStore([&] {
      for (const auto& [key, value] : PreferenceStore::Get().All()) {
        if (key.find(part) == std::string::npos) continue;
        fmt::print("{} = {}\n", key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
      }
    });
  });

  // As a player tidying the folder might, so only between runs.
  scenario.AddVerb("remove", [&](Command& command) {
    if (game.IsRunning()) Fail("the game is running");
    const std::string name = command.Word();
    // It answers false when there was no such file, and throws when the file is there but cannot
    // be removed.
    if (!std::filesystem::remove(Folders::Under(game.DataFolder()).data / name)) {
      Fail("the data folder has no {}", name);
    }
  });

  scenario.AddExpectation("file", [&](Command& command) {
    const std::string name = command.Word();
    const auto bytes = ReadFile(Folders::Under(game.DataFolder()).data / name);
    Require(bytes.has_value(), "the data folder has no {}", name);
    if (command.IsEmpty()) return;
    // A text that stands twice cuts the file into three pieces, hence the one less. Without a
    // number after it, one occurrence is enough; with one the count must match, so 0 asks that the
    // text be absent.
    const int count = static_cast<int>(Split(*bytes, command.Word()).size()) - 1;
    Require(command.IsEmpty() ? count > 0 : count == command.Int(), "{} says that {} times", name, count);
  });
}

}  // namespace loramel
