/*
 * Puts rubbish into stored settings and remote values, one at a time, and checks that the game
 * still starts and plays a level. The fixture first plays a scripted game and keeps its save and
 * its time. Each case then restores both in a new scenario, spoils one value and runs the script.
 * Every shard walks the same list of cases and runs only its own share.
 */
#include <gmock/gmock.h>

#include "core/prefs/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "scenario/scenario.h"

namespace loramel {
namespace {

constexpr int SHARDS = 8;

// A player for whom every feature is open, in the middle of a level on a Saturday.
constexpr std::string_view MID_GAME = R"(
clock 2027-03-06T10:00:00
pref PLAYER_LEVEL 52
start
play 3
tap playButton
settle
swipe next
quit
)";

class RubbishTest : public testing::TestWithParam<int> {
 protected:
  // The framework makes a new fixture for each test and parameter, so every shard plays this game
  // for itself.
  RubbishTest() {
    Scenario scenario;
    scenario.Run("mid game", MID_GAME);
    scenario.game.WithStore([this] { _save = PreferenceStore::Get().All(); });
    _savedAt = scenario.game.clock.UtcNow();
  }

  // The cases are dealt out among the shards, which run side by side. Rubbish may be reported only by the one
  // mechanism that reads stored settings and the one that reads remote values; the save as it was, not at all.
  void ExpectPlayable(const std::string& what, const std::function<void(GameDriver&)>& spoil, bool isSpoilt = true) {
    // Skipped cases are counted too, which keeps the numbering alike in all shards: shard 3 runs
    // cases 3, 11, 19 and so on. This relies on the cases coming in the same order each time.
    if (_caseCount++ % SHARDS != GetParam()) return;
    Scenario scenario(true);
    scenario.game.clock.Set(_savedAt);
    scenario.game.WithStore([&] {
      // The save goes in before the spoiling, or it would overwrite the rubbish.
      for (const auto& [key, value] : _save) PreferenceStore::Get().Set(key, value);
      spoil(scenario.game);
    });
    try {
      const std::string_view tolerated = "tolerate \"stored setting \"\ntolerate \"remote value \"\n";
      scenario.Run(what, fmt::format("{}start\nplay 1", isSpoilt ? tolerated : ""));
    } catch (const Error& error) {
      // Reported without throwing, so the shard's remaining cases still run.
      ADD_FAILURE() << error.what();
    }
  }

  std::string SavedText(const std::string& key) const {
    const auto saved = _save.find(key);
    const auto* text = saved == _save.end() ? nullptr : std::get_if<std::string>(&saved->second);
    // For a key that is absent or holds no text, a small JSON sample stands in, whose first half
    // is the broken {"a":[ fragment.
    return text ? *text : R"({"a":[1,2,3]})";
  }

 private:
  PreferenceTable _save;
  WallClock::Instant _savedAt;
  int _caseCount = 0;
};

TEST_P(RubbishTest, InAStoredSettingLeavesTheGamePlayable) {
  ExpectPlayable(
      "the save as it was", [](GameDriver&) {}, false);
// Expands the list of keys into enumerators, so a key added to that list is tested without a
// change here.
#define LORAMEL_MEMBER(name) PlayerPrefKeys::name,
  for (const PlayerPrefKeys member : {LORAMEL_PLAYER_PREF_KEYS(LORAMEL_MEMBER)}) {
#undef LORAMEL_MEMBER
    const std::string& key = PlayerPrefsManager::GetKeyString(member);
    const std::string text = SavedText(key);
    // Five cases a key: empty text, text cut in half, digits too large for an int, and two
    // integers. Keys get values of the wrong type this way as well.
    const PreferenceValue rubbish[] = {"", text.substr(0, text.size() / 2), "99999999999999999", INT_MAX, -7};
    for (const PreferenceValue& value : rubbish) {
      const std::string shown = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
      ExpectPlayable(key + " = " + shown, [&](GameDriver&) { PreferenceStore::Get().Set(key, value); });
    }
  }
}

TEST_P(RubbishTest, InARemoteValueOrAnyOfItsMembersLeavesTheGamePlayable) {
  for (const std::string& line : Split(Trim(Resources().Read("RCDefaults")), "\n")) {
    const std::string key = Split(line, "&").front();
    const std::string shipped = Split(line, "&").back();
    const auto expectPlayable = [&](const std::string& what, const std::string& value) {
      ExpectPlayable(what, [&](GameDriver& game) { game.world.remoteValues[key] = value; });
    };

    const std::string rubbish[] = {"", "[true]", "{}", "2147483647", "-7", shipped.substr(0, shipped.size() / 2)};
    for (const std::string& value : rubbish) expectPlayable(key + " = " + value.substr(0, 20), value);

    // With exceptions off, text that isn't JSON gives a discarded value, which is no object and is
    // skipped below.
    const Json members = Json::parse(shipped, nullptr, false);
    if (!members.is_object()) continue;
    for (const auto& member : members.items()) {
      for (const Json& value : {Json("?"), Json(INT_MAX), Json(-7)}) {
        // Each case starts from a fresh copy, so only one member is wrong at a time. An object
        // with four members adds twelve cases.
        Json spoilt = members;
        spoilt[member.key()] = value;
        expectPlayable(fmt::format("{}.{} = {}", key, member.key(), value.dump()), spoilt.dump());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Long, RubbishTest, testing::Range(0, SHARDS));

}  // namespace
}  // namespace loramel
