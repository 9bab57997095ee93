#pragma once

#include <map>

#include "scenario/command.h"
#include "scenario/game_driver.h"

namespace loramel {

// A line could not be done or did not hold, though the game itself is sound. `await` tries such a line again.
class Unmet : public Error {
 public:
  using Error::Error;
};

// What an expectation saw when it held, which "expect no" quotes should that fail. The last note of a line counts.
void NoteSeen(std::string seen);

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
  if (!holds) throw Unmet(fmt::format(complaint, std::forward<Args>(args)...));
}

// Plays the lines of one scenario against a game of its own. docs/scenarios.md lists the verbs.
class Scenario {
 public:
  using Verb = std::function<void(Command&)>;

  // When strict, a fault that the game recovers from fails the scenario too, unless it is tolerated.
  explicit Scenario(bool strict = false);

  // Throws "name:line: reason" at the first line that fails.
  void Run(std::string_view name, std::string_view text);
  void Execute(Command command);

  void AddVerb(std::string name, Verb verb) { _verbs[std::move(name)] = std::move(verb); }
  // A second word for "expect".
  void AddExpectation(std::string name, Verb check) { _expectations[std::move(name)] = std::move(check); }

  GameDriver game;

 private:
  using Verbs = std::map<std::string, Verb>;

  static void Dispatch(const Verbs& verbs, Command& command);
  bool Holds(const Action& attempt);
  void Expect(Command& command);
  void Await(Command& command);
  void CheckReports();

  bool _strict;
  Verbs _verbs;
  Verbs _expectations;
  std::vector<std::string> _tolerated;
  size_t _checkedReports = 0;
  std::string _lastComplaint;
};

}  // namespace loramel
