/*
 * Flies pooled copies of removed letters past the right edge, so that the letters themselves can
 * be disabled without waiting. AnimateLetters places the copies at once, then starts the gust and
 * the staggered flights after the delay, and each flight ends by giving its copy back to the pool.
 * Reset takes back everything at whatever stage it is.
 */
#include "level/hints/second_hint_submodule_animations.h"

#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "level/board/board_view.h"
#include "level/board/color_constants.h"

namespace loramel {
namespace {

constexpr const char* GUST_TEMPLATE = "Level/Hints/Gust";

constexpr float STAGGER = 0.1f;
constexpr float LIFT_SCALE = 1.8f;
constexpr float LIFT_SECONDS = 0.8f;
constexpr float DEPARTURE_DELAY = 0.4f;
constexpr float SPEED = 10 * WORLD_UNIT;
constexpr float PAST_THE_EDGE = WORLD_UNIT;
constexpr float SLOW_TURN_SECONDS = 10;
constexpr float FAST_TURN_SECONDS = 2;

Tween Spin(Node& node, float seconds, float secondsPerTurn) {
  // Scales the angle to the duration, so the speed is constant: 0.8 seconds at 10 seconds per turn
  // makes -28.8 degrees.
  return node.RotateBy(-360 * seconds / secondsPerTurn, seconds).With(Ease::LINEAR);
}

}  // namespace

SecondHintSubmoduleAnimations::SecondHintSubmoduleAnimations(Node& board, Node& wholeCanvas)
    : _letterParent(BoardView(board).effects),
      _wholeCanvas(wholeCanvas),
      _particleSystem(View(Instantiate(GUST_TEMPLATE, board)).Bind("")),
      _placeHolderLetterPool(WordFoundLetter::TEMPLATE, {.parent = _letterParent, .createInactive = true}) {}

void SecondHintSubmoduleAnimations::AnimateLetters(const Letters& letters, float delay) {
  std::vector<Handle<WordFoundLetter>> copies;
  for (const Handle<Letter>& letter : letters) {
    WordFoundLetter& copy = _placeHolderLetterPool.GetObject();
    copy.Initialize(*letter, *_letterParent);
    copy.GetNode().SetRotation(letter->GetNode().Rotation());
    copy.GetNode().Get<Text>()->SetColor(ColorConstants::LetterNormalColor);
    copies.emplace_back(copy);
  }
  // The copies are captured by value because the local list is gone when the delay ends. Running
  // in _level lets Reset cancel a start that is still waiting.
  DelayUnscaled(_level, delay, [this, copies] {
    _particleSystem->Play();
    for (size_t i = 0; i < copies.size(); ++i) FlyAway(*copies[i], STAGGER * i);
  });
}

void SecondHintSubmoduleAnimations::Reset() {
  // Cancelled first, so that no waiting start can launch copies that have gone back to the pool.
  _level.CancelAll();
  _particleSystem->StopAndClear();
  _placeHolderLetterPool.ReturnAllObjects();
}

void SecondHintSubmoduleAnimations::FlyAway(WordFoundLetter& copy, float delay) {
  Node& node = copy.GetNode();
  const Vec2 target(_wholeCanvas->WorldBounds().max.x + PAST_THE_EDGE, node.WorldPosition().y);
  // The speed is fixed and the time follows from the distance: 6 world units take 0.6 seconds.
  const float seconds = std::abs(target.x - node.WorldPosition().x) / SPEED;
  // The move begins at 0.4 seconds, while the lift lasts until 0.8, so a letter drifts off as it
  // is still growing. The shrinking starts after the lift and takes as long as the move, so it
  // ends 0.4 seconds after the arrival, and only then can the copy be returned.
  Sequence(copy.UntilReturned())
      .Append(node.ScaleTo(LIFT_SCALE, LIFT_SECONDS).With(Ease::OUT_BACK))
      .Join(Spin(node, LIFT_SECONDS, SLOW_TURN_SECONDS))
      .Append(node.ScaleTo(1, seconds))
      .Join(Spin(node, seconds, FAST_TURN_SECONDS))
      .Insert(DEPARTURE_DELAY, node.MoveWorld(target, seconds).With(Ease::IN_CUBIC))
      .Join(node.Get<Text>()->Fade(0, seconds))
      .After(delay)
      .OnComplete([this, &copy] { _placeHolderLetterPool.ReturnObject(copy); });
}

}  // namespace loramel
