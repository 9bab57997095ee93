#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace loramel {

class GameDriver;
class Node;

// Plays as a willing newcomer would, by the pointer alone: takes what is offered, follows tutorials, closes the rest.
// Throws when the game leaves it nothing to do for too long.
class Player {
 public:
  explicit Player(GameDriver& game) : _game(game) {}

  // After each word that it finds, the player follows the flying letters frame by frame until they have landed, and
  // runs this at every frame.
  void WatchLetters(std::function<void()> eachFrame) { _watchLetters = std::move(eachFrame); }

  // Each returns once the game is at rest again: on the home page, or on the next board of a run.
  void PlayLevels(int count);
  void Settle();
  // From the home page and back to it: today's puzzle, and the gifts that it earns.
  void PlayDaily();
  // From the home page and back to it: each event's button on the menu in turn, and whatever its screens offer.
  void VisitEvents();

 private:
  void PlayUntil(std::string_view goal, const std::function<bool()>& reached);
  bool Act();
  void FollowLetters();
  bool FollowTutorial();
  bool AnswerPopup();
  bool Fidget();
  bool Tap(std::string_view path);
  void Tap(const Node& node);

  GameDriver& _game;
  // Where the player is heading: it presses the first of these buttons that it can.
  std::vector<std::string_view> _way{"playButton"};
  float _idleSeconds = 0;
  size_t _fidgets = 0;
  std::function<void()> _watchLetters;
};

}  // namespace loramel
