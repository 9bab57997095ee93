#include "scenario/monkey.h"
#include "scenario/player.h"
#include "scenario/scenario.h"
#include "scenario/verbs/verbs.h"

namespace loramel {

void AddPlayVerbs(Scenario& scenario) {
  GameDriver& game = scenario.game;

  scenario.AddVerb("play", [&](Command& command) {
    if (command.Accept("daily")) return Player(game).PlayDaily();
    if (command.Accept("events")) return Player(game).VisitEvents();
    Player(game).PlayLevels(command.Int());
  });
  scenario.AddVerb("settle", [&](Command&) { Player(game).Settle(); });
  scenario.AddVerb("monkey", [&](Command& command) {
    const int seed = command.Int();
    RunMonkey(game, seed, command.Int());
  });
}

}  // namespace loramel
