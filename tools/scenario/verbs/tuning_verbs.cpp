/*
 * Changes the game's remote settings while a scenario runs. `remote` replaces a value whole and
 * `tune` patches the one in force, and both hand the result to SetRemote. `quiet` runs a script of
 * `tune` and `pref` lines through the scenario itself, so those verbs must be registered before it
 * is used.
 */
#include "core/remote/remote_config_manager.h"
#include "engine/base/strings.h"
#include "scenario/scenario.h"
#include "scenario/verbs/verbs.h"

namespace loramel {
namespace {

// Everything that would come between a scenario and the feature that it is about.
constexpr std::string_view QUIET = R"(
tune tutorial_level_parameters {"hard_swipes_levels":"0","soft_swipes_levels":"0","hint_level":"0","second_hint_level":"0"}
tune ad_parameters_v2 {"banner_first_level":9999,"interstitial_first_level":9999}
tune ingame_rewarded_parameters_v2 {"starting_level":9999}
tune welcome_gift_parameter_v2 {"isActive":0}
tune daily_task_parameter_v3 {"isActive":0}
tune daily_word_master_quest_parameters_v2 {"isActive":0}
tune spinwheel_parameter {"isActive":0}
tune weekend_event_parameters {"isActive":0}
tune versus_event_parameters {"isActive":0}
tune leaderboard_parameter_v2 {"isActive":0}
pref APP_REVIEWED 1
pref NOTIFICATION_REWARD_CLAIMED 1
pref NO_AD_PUSH_POPUP 1
pref COLLECTION_TUTORIAL 1
pref DAILY_MENU_TUTORIAL 1
pref DAILY_HARD_SWIPE_TUTORIAL 1
pref EXTRA_WORD_TUTORIAL 1
pref WEEKLY_CONTEST_TUTORIAL 1
pref BONUS_LEVEL_TUTORIAL 1
pref OPPOSITE_LEVEL_TUTORIAL 1
pref WINDY_LEVEL_TUTORIAL 1
pref HINT_ATTACK_LEVEL_TUTORIAL 1
pref WORDLE_LEVEL_TUTORIAL 1
pref KEY_WORD_LEVEL_TUTORIAL 1
pref SHUFFLE_USE_COUNT 1
)";

std::string ReadKey(Command& command) {
  std::string key = command.Word();
  if (!FindRC(key)) Fail("there is no remote key {}", key);
  return key;
}

// A value set by a scenario wins over the default, and a key with neither gives an empty object
// for a patch to fill. Defaults are lines of key, "&" and value; the "&" in the match keeps a key
// from taking the line of a longer key that begins with it.
std::string ValueInForce(const GameDriver& game, const std::string& key) {
  if (game.world.remoteValues.contains(key)) return game.world.remoteValues.at(key);
  for (const std::string& line : Split(Resources().Read("RCDefaults"), "\n")) {
    if (line.starts_with(key + "&")) return line.substr(key.size() + 1);
  }
  return "{}";
}

void SetRemote(GameDriver& game, const std::string& key, std::string value) {
  game.world.remoteValues[key] = std::move(value);
  game.ApplyWorld();
  // Without a manager yet, the value just waits in the world.
  if (auto* manager = FindService<RemoteConfigManager>()) manager->FetchDataAsync();
}

}  // namespace

void AddTuningVerbs(Scenario& scenario) {
  GameDriver& game = scenario.game;

  scenario.AddVerb("remote", [&](Command& command) {
    const std::string key = ReadKey(command);
    SetRemote(game, key, command.NextIsQuoted() ? command.Word() : command.Rest());
  });
  scenario.AddVerb("tune", [&](Command& command) {
    const std::string key = ReadKey(command);
    Json value = Json::parse(ValueInForce(game, key));
    // Members that the patch leaves out are kept: {"a":1,"b":2} patched with {"b":3} becomes
    // {"a":1,"b":3}. A null removes its member.
    value.merge_patch(Json::parse(command.Rest()));
    SetRemote(game, key, value.dump());
  });
  // Each `pref` line enters WithStore again inside this one, so WithStore has to allow nesting.
  scenario.AddVerb("quiet", [&](Command&) { game.WithStore([&] { scenario.Run("quiet", QUIET); }); });
}

}  // namespace loramel
