/*
 * Builds the tweens of a node's position, size, scale and rotation from pairs of getters and
 * setters. The public methods pick a pair and a target; the templates above them wrap both in a
 * function that reads the getter when the tween starts and returns a step, which turns t into a
 * value and passes it to the setter. Because the start is read that late, a tween made early
 * continues from wherever the node has got to by then. The steps hold the node by reference, so it
 * must outlive them.
 */
#include "engine/scene/node.h"
#include "engine/tween/motion_shapes.h"

namespace loramel {
namespace {

// A tween whose course depends on where the node stands when it starts.
template <class Getter, class Setter, class Course>
Tween FromStart(Node& node, float seconds, Getter get, Setter set, Course course) {
  return Tween::Make(node, seconds, [&node, get, set, course]() -> Tween::Step {
    // The capture keeps its own copy of the start, even where a getter returns a reference, so the
    // values that the steps write do not shift it.
    return [&node, set, course, start = std::invoke(get, node)](float t) { std::invoke(set, node, course(start, t)); };
  });
}

template <class Getter, class Setter, class Value>
Tween To(Node& node, float seconds, Getter get, Setter set, Value end) {
  // At exactly 1 the given end is returned as it is, because interpolating in floats can miss it
  // by a rounding error. Other values of t go through Lerp, also those past 1.
  return FromStart(node, seconds, get, set, [end](Value start, float t) { return t == 1 ? end : Lerp(start, end, t); });
}

// Leaves the other axis free for another tween.
template <class Getter, class Setter>
Tween AxisTo(Node& node, float seconds, Getter get, Setter set, Axis axis, float end) {
  const auto getAxis = [=](Node& target) { return std::invoke(get, target)[axis]; };
  const auto setAxis = [=](Node& target, float value) {
    // Both axes are read anew at each step. Kept from the start, the other axis would be put back
    // each time, and MoveX and MoveY could not run together. With the node at (10, 20), MoveX(50)
    // writes x = 30 at t = 0.5 and leaves y at whatever it is by then.
    Vec2 both = std::invoke(get, target);
    both[axis] = value;
    std::invoke(set, target, both);
  };
  return To(node, seconds, getAxis, setAxis, end);
}

// Adds the wobble's offset to the value at the start, rather than to the current one, so offsets
// do not pile up from step to step.
template <class Getter, class Setter>
Tween Wobbling(Node& node, float seconds, Getter get, Setter set, Wobble wobble) {
  const auto course = [wobble = std::move(wobble)](auto start, float t) {
    // A property of one number, such as the rotation, takes the offset from x alone. That is why
    // the callers for rotation pass {degrees, 0}.
    if constexpr (std::is_same_v<decltype(start), float>) {
      return start + wobble.At(t).x;
    } else {
      return start + wobble.At(t);
    }
  };
  // The wobble brings its own course over time, so t has to reach it unbent by another ease.
  return FromStart(node, seconds, get, set, course).With(Ease::LINEAR);
}

template <class Getter, class Setter>
Tween Following(Node& node, float seconds, Getter get, Setter set, std::vector<Vec2> points) {
  return Tween::Make(node, seconds, [&node, get, set, points = std::move(points)]() mutable -> Tween::Step {
    // Puts the node's place in front, so the given points are just those still ahead: from (0, 0)
    // with (5, 0) and (5, 5), the path has three points. The insertion changes the captured
    // vector, hence the mutable lambda.
    points.insert(points.begin(), std::invoke(get, node));
    return [&node, set, path = SmoothPath(points)](float t) { std::invoke(set, node, path.At(t)); };
  });
}

// The cast picks the overload that takes a Vec2. The templates deduce the setter's type, which
// they cannot do from the bare name of an overloaded method.
constexpr auto SET_SCALE = static_cast<void (Node::*)(Vec2)>(&Node::SetScale);

}  // namespace

Tween Node::Move(Vec2 position, float seconds) {
  return To(*this, seconds, &Node::Position, &Node::SetPosition, position);
}
Tween Node::MoveX(float x, float seconds) {
  return AxisTo(*this, seconds, &Node::Position, &Node::SetPosition, X_AXIS, x);
}
Tween Node::MoveY(float y, float seconds) {
  return AxisTo(*this, seconds, &Node::Position, &Node::SetPosition, Y_AXIS, y);
}
Tween Node::MoveLocal(Vec2 position, float seconds) {
  return To(*this, seconds, &Node::LocalPosition, &Node::SetLocalPosition, position);
}
Tween Node::MoveWorld(Vec2 position, float seconds) {
  return To(*this, seconds, &Node::WorldPosition, &Node::SetWorldPosition, position);
}

// The target is a size delta, as SetSizeDelta takes it, not the final size.
Tween Node::Resize(Vec2 sizeDelta, float seconds) {
  return To(*this, seconds, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta);
}
Tween Node::ResizeX(float widthDelta, float seconds) {
  return AxisTo(*this, seconds, &Node::SizeDelta, &Node::SetSizeDelta, X_AXIS, widthDelta);
}
Tween Node::ResizeY(float heightDelta, float seconds) {
  return AxisTo(*this, seconds, &Node::SizeDelta, &Node::SetSizeDelta, Y_AXIS, heightDelta);
}

Tween Node::ScaleTo(Vec2 scale, float seconds) { return To(*this, seconds, &Node::Scale, SET_SCALE, scale); }
Tween Node::ScaleX(float x, float seconds) { return AxisTo(*this, seconds, &Node::Scale, SET_SCALE, X_AXIS, x); }
Tween Node::ScaleY(float y, float seconds) { return AxisTo(*this, seconds, &Node::Scale, SET_SCALE, Y_AXIS, y); }

// Interpolates the plain number and does not look for the shorter way round: from 350 to 10 it
// passes 180.
Tween Node::RotateTo(float degrees, float seconds) {
  return To(*this, seconds, &Node::Rotation, &Node::SetRotation, degrees);
}
// Counts from the rotation at the start: from 30, RotateBy(90) gives 75 at t = 0.5 and 120 at the
// end. The angle is not wrapped here, so 720 makes two full turns.
Tween Node::RotateBy(float degrees, float seconds) {
  const auto course = [degrees](float start, float t) { return start + degrees * t; };
  return FromStart(*this, seconds, &Node::Rotation, &Node::SetRotation, course);
}

Tween Node::PunchScale(float punch, float seconds, int vibrato, float elasticity) {
  return PunchScale(Vec2(punch), seconds, vibrato, elasticity);
}
// The punch is added to the scale, not multiplied with it, so the same punch looks stronger on a
// node that is scaled down.
Tween Node::PunchScale(Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Wobbling(*this, seconds, &Node::Scale, SET_SCALE, Wobble::Punch(punch, seconds, vibrato, elasticity));
}
Tween Node::PunchPosition(Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Wobbling(*this, seconds, &Node::Position, &Node::SetPosition,
                  Wobble::Punch(punch, seconds, vibrato, elasticity));
}
Tween Node::PunchRotation(float degrees, float seconds, int vibrato, float elasticity) {
  return Wobbling(*this, seconds, &Node::Rotation, &Node::SetRotation,
                  Wobble::Punch({degrees, 0}, seconds, vibrato, elasticity));
}
Tween Node::ShakePosition(Vec2 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
  return Wobbling(*this, seconds, &Node::Position, &Node::SetPosition,
                  Wobble::Shake(strength, seconds, vibrato, randomness, fadeOut));
}
Tween Node::ShakeRotation(float degrees, float seconds, int vibrato, float randomness, bool fadeOut) {
  return Wobbling(*this, seconds, &Node::Rotation, &Node::SetRotation,
                  Wobble::Shake({degrees, 0}, seconds, vibrato, randomness, fadeOut));
}

// Moves along the straight line to the target and adds one parabola for each jump. With two jumps
// and a height of 100, t = 0.25 is the middle of the first arc and lifts by 4 * 100 * 0.5 * 0.5 =
// 100, while t = 0.5 is back on the line.
Tween Node::Jump(Vec2 position, float height, int jumps, float seconds) {
  const auto course = [=](Vec2 start, float t) {
    if (t >= 1) return position;
    // An ease may dip below 0 at first. Unclamped, t = -0.1 with one jump would wrap to 0.9 and
    // lift the node by 0.36 of the height before it sets off.
    const float inArc = Repeat(std::max(t, 0.0f) * static_cast<float>(jumps), 1);
    return Lerp(start, position, t) + Vec2(0, 4 * height * inArc * (1 - inArc));
  };
  return FromStart(*this, seconds, &Node::Position, &Node::SetPosition, course);
}

Tween Node::FollowPath(std::vector<Vec2> localPoints, float seconds) {
  return Following(*this, seconds, &Node::LocalPosition, &Node::SetLocalPosition, std::move(localPoints));
}
Tween Node::FollowWorldPath(std::vector<Vec2> worldPoints, float seconds) {
  return Following(*this, seconds, &Node::WorldPosition, &Node::SetWorldPosition, std::move(worldPoints));
}

// Components have lifetimes of their own, so they are listed beside their nodes. The list is
// complete before anything is killed, which keeps the walk apart from whatever the killing sets
// off.
void Node::KillTweensInSubtree() {
  std::vector<Lifetime> targets;
  VisitSubtree([&](Node& node) {
    targets.push_back(node.GetLifetime());
    for (const auto& component : node._components) targets.push_back(component->GetLifetime());
  });
  KillTweensAndSteps(targets);
}

}  // namespace loramel
