#include "events/spin_wheel/spin_wheel.h"

#include <cmath>

#include "core/random/random_picks.h"
#include "core/services/event_bus.h"
#include "payloads/events.h"

namespace loramel {
namespace {

constexpr float FULL_TURN = 360;
constexpr int FEWEST_TURNS = 2;
constexpr int MOST_TURNS = 4;
constexpr float FASTEST_TURN_SECONDS = 2;
constexpr float SLOWEST_TURN_SECONDS = 3;
constexpr float ROTATE_TIME = 5;
constexpr float MOST_SETTLE_ANGLE = 10;
constexpr float SHORTEST_SETTLE_SECONDS = 0.5f;

// How far clockwise the wheel may stand: from just after the peg before the slice has let go of the pin, to a little
// before the next one would.
float GetStopAngle(int sliceIndex) {
  const float start = SLICE_ANGLE * static_cast<float>(sliceIndex) - PIN_LEAVE_ANGLE;
  return Random::Range(start + 0.1f, start + SLICE_ANGLE - 4);
}

float Wrapped(float degrees) { return degrees - FULL_TURN * std::floor(degrees / FULL_TURN); }

}  // namespace

void SpinWheel::Initialize(const std::vector<SpinWheelPrize>& prizes) {
  _weights.clear();
  for (size_t i = 0; i < _view.slices.size(); ++i) {
    _view.slices[i]->GetNode().SetRotation(SLICE_ANGLE * static_cast<float>(i));
    _view.slices[i]->Initialize(prizes.at(i).rewards);
    _weights.push_back(prizes.at(i).weight);
  }
}

int SpinWheel::DrawWinner() const { return GetWeightedRandomIndex(_weights); }

Routine SpinWheel::Spin(int winner, bool isFreeSpin) {
  const float stopAngle = GetStopAngle(winner);
  const auto turns = static_cast<float>(Random::Range(FEWEST_TURNS, MOST_TURNS + 1));
  const float seconds = std::min(Random::Range(FASTEST_TURN_SECONDS, SLOWEST_TURN_SECONDS) * turns, ROTATE_TIME);
  const float end = -(stopAngle + FULL_TURN * turns);

  _view.spiralParticle->Play();
  co_await TurnTo(end, seconds).With(Ease::IN_OUT_SINE);
  // A bent pin pushes its peg back.
  if (const auto push = GetPegPush(end)) {
    co_await TurnTo(end + MOST_SETTLE_ANGLE * *push, SHORTEST_SETTLE_SECONDS + *push);
  }
  // Every spin ends below zero, so one that starts above it runs clockwise.
  _view.sliceHolder->SetRotation(Wrapped(_view.sliceHolder->Rotation()));
  Fire(SpinWheelRotateFinishedEvent{_view.slices[winner].Get(), isFreeSpin});
}

Tween SpinWheel::TurnTo(float rotation, float seconds) {
  return TweenValue(*this, _view.sliceHolder->Rotation(), rotation, seconds, [this](float degrees) {
    _view.pin->Move(_view.sliceHolder->Rotation(), degrees);
    _view.sliceHolder->SetRotation(degrees);
  });
}

}  // namespace loramel
