#include "scenario/monkey.h"
#include "scenario/player.h"
#include "scenario/scenario.h"
#include "scenario/screen_reader.h"
#include "scenario/verbs/verbs.h"

namespace loramel {
namespace {

// With "apart" after it, the player holds every found word's letters to `expect apart in wordDisplayHolder` at every
// frame of their flight.
void WatchLettersIfAsked(Command& command, Player& player) {
  if (!command.Accept("apart")) return;
  player.WatchLetters([] {
    const std::vector<Node*> lists = FindActiveNodes("wordDisplayHolder");
    if (!lists.empty()) RequireTextsApart(*lists.front());
  });
}

}  // namespace

void AddPlayVerbs(Scenario& scenario) {
  GameDriver& game = scenario.game;

  scenario.AddVerb("play", [&](Command& command) {
    Player player(game);
    if (command.Accept("daily")) {
      WatchLettersIfAsked(command, player);
      return player.PlayDaily();
    }
    if (command.Accept("events")) return player.VisitEvents();
    const int count = command.Int();
    WatchLettersIfAsked(command, player);
    player.PlayLevels(count);
  });
  scenario.AddVerb("settle", [&](Command&) { Player(game).Settle(); });
  scenario.AddVerb("monkey", [&](Command& command) {
    const int seed = command.Int();
    RunMonkey(game, seed, command.Int());
  });
}

}  // namespace loramel
