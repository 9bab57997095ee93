/*
 * Plays a scenario line by line: Run hands each line to Execute, which looks up its first word
 * among the verbs and lets that verb read the rest. "expect" looks up a second word in a table of
 * its own, and "await" runs a line again at every frame until it holds. Unmet is what tells "not
 * so" from a real error, and only Holds catches it on its own. After each line Run also checks
 * what the game has reported.
 */
#include "scenario/scenario.h"

#include "engine/base/strings.h"
#include "scenario/verbs/verbs.h"

namespace loramel {
namespace {

constexpr float AWAIT_PATIENCE_SECONDS = 30;

// Scenarios may play on several threads at once, each its own.
thread_local std::string lastSeen;

}  // namespace

void NoteSeen(std::string seen) { lastSeen = std::move(seen); }

// The verbs keep `this`, so a Scenario has to stay where it was built.
Scenario::Scenario(bool strict) : _strict(strict) {
  AddVerb("expect", [this](Command& command) { Expect(command); });
  AddVerb("await", [this](Command& command) { Await(command); });
  AddVerb("tolerate", [this](Command& command) { _tolerated.push_back(command.Word()); });
  AddVerb("repeat", [this](Command& command) {
    const int count = command.Int();
    // Rest takes the whole line, so "repeat 2 a; b" runs a, b, a, b. A count of zero or less runs
    // nothing.
    const std::vector<std::string> lines = Split(command.Rest(), ";");
    for (int i = 0; i < count; ++i) {
      for (const std::string& line : lines) Execute(Command(line));
    }
  });
  AddWorldVerbs(*this);
  AddTuningVerbs(*this);
  AddStoreVerbs(*this);
  AddPointerVerbs(*this);
  AddBoardVerbs(*this);
  AddPlayVerbs(*this);
  AddScreenVerbs(*this);
}

void Scenario::Run(std::string_view name, std::string_view text) {
  int number = 0;
  for (const std::string& line : Split(text, "\n")) {
    ++number;
    try {
      Execute(Command(line));
      // A game that asks to quit is closed before the next line, which then finds it not running.
      if (game.IsRunning() && game.GetApp().IsQuitRequested()) game.Quit();
      // Checking after every line pins a report on the line that caused it.
      CheckReports();
    } catch (const std::exception& error) {
      Fail("{}:{}: {}: {}", name, number, Trim(line), error.what());
    }
  }
}

void Scenario::Execute(Command command) {
  if (!command.IsEmpty()) Dispatch(_verbs, command);
}

void Scenario::Dispatch(const Verbs& verbs, Command& command) {
  const std::string name = command.Word();
  const auto verb = verbs.find(name);
  if (verb == verbs.end()) Fail("\"{}\" is not known", name);
  verb->second(command);
  // Words that the verb left unread fail the line, but only after the verb has done its work.
  command.ExpectEnd();
}

bool Scenario::Holds(const Action& attempt) {
  try {
    attempt();
    // Errors other than Unmet pass through, so an unknown word or an uncaught game error ends an
    // "await" at once and cannot satisfy an "expect no".
    return true;
  } catch (const Unmet& unmet) {
    _lastComplaint = unmet.what();
    return false;
  }
}

void Scenario::Expect(Command& command) {
  if (!command.Accept("no")) return Dispatch(_expectations, command);
  const std::string line = "expect " + command.Rest();
  // An earlier line's note must not be quoted as what this one saw.
  lastSeen.clear();
  const bool holds = Holds([&] { Execute(Command(line)); });
  Require(!holds, "it is so after all{}{}", lastSeen.empty() ? "" : ": ", lastSeen);
}

void Scenario::Await(Command& command) {
  // "await 5 popup" waits up to 5 s; without a number the patience is 30 s.
  const float patience = command.NextIsNumber() ? command.Float() : AWAIT_PATIENCE_SECONDS;
  // Accept takes the word it finds, so it is tried on copies and the word stays for Rest.
  const bool acts = Command(command).Accept("tap") || Command(command).Accept("swipe");
  // A tap is what usually follows, so an awaited popup has also finished opening.
  const bool awaitsPopup = Command(command).Accept("popup");
  const std::string line = (acts ? "" : "expect ") + command.Rest();
  const bool came = game.WaitUntil(
      [&] {
        return Holds([&] {
          // Reading uses a Command up, so each try makes a new one. It only views `line`, which
          // has to outlive the wait.
          Execute(Command(line));
          if (awaitsPopup) ExpectTopPopupOpened();
        });
      },
      patience);
  Require(came, "after {} s still: {}", patience, _lastComplaint);
}

void Scenario::CheckReports() {
  while (_checkedReports < game.recovered.size()) {
    const std::string& report = game.recovered[_checkedReports++];
    // Part of a report's text is enough to tolerate it. Since earlier reports have been checked
    // already, "tolerate" must stand no later than the line that causes the fault.
    if (std::ranges::any_of(_tolerated, [&](const auto& part) { return report.find(part) != report.npos; })) continue;
    if (_strict) Fail("the game reported {}", report);
    fmt::print(stderr, "reported: {}\n", report);
  }
}

}  // namespace loramel
