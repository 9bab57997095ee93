/*
 * Runs tweens, sequences, delays and routines by letting time pass and looking at the node in
 * between. Callbacks add letters to a shared log, so one string shows which of them ran, how often
 * and in what order. Most positions are worked out from the ease: a linear one gives the share of
 * time passed, and a move with no ease given has covered 75 of 100 at half time.
 */
#include "engine/tween/tween.h"

#include "support/engine_fixture.h"

namespace loramel {
namespace {

class TweenTest : public EngineFixture {
 protected:
  Action Note(char letter) {
    return [this, letter] { log += letter; };
  }

  Node& node = Stage().AddChild("node");
  std::string log;
};

TEST(Ease, MatchesTheStandardCurves) {
  EXPECT_FLOAT_EQ(Evaluate(Ease::OUT_QUAD, 0.5f), 0.75f);
  // This curve overshoots its end by a tenth before it comes back. The highest point is near 0.58.
  EXPECT_NEAR(Evaluate(Ease::OUT_BACK, 0.58f), 1.1f, 0.001f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::IN_OUT_CUBIC, 0.25f), 0.0625f);
  EXPECT_NEAR(Evaluate(Ease::OUT_BOUNCE, 1 / 2.75f), 1, 0.001f);
  EXPECT_EQ(ParseEase("in_out_circ"), Ease::IN_OUT_CIRC);
  const Curve hill({{0, 0}, {0.5f, 2}, {1, 0}});
  EXPECT_FLOAT_EQ(hill.At(0.5f), 2);
  EXPECT_LT(hill.At(0.45f), 2);
}

TEST_F(TweenTest, AStepStartsFromWhereTheLastOneEnded) {
  // The first move runs to 0.5 and the pause to 0.75. The second move and the joined one count
  // from there, and the joined one waits another 0.5, so it runs from 1.25 to 1.5. At 1 second x
  // is halfway from 100 to 300.
  const Tween motion = Sequence(*this)
                           .Append(node.MoveX(100, 0.5f))
                           .Wait(0.25f)
                           .Append(node.MoveX(300, 0.5f).With(Ease::LINEAR))
                           .Join(node.MoveY(40, 0.25f).After(0.5f))
                           .CallAt(0.1f, Note('a'))
                           .OnComplete(Note('z'));
  EXPECT_FLOAT_EQ(motion.Duration(), 1.5f);
  Wait(1);
  EXPECT_THAT(node.Position(), IsNear(200, 0));
  Wait(0.5f);
  EXPECT_EQ(node.Position(), Vec2(300, 40));
  EXPECT_EQ(log, "az");
}

TEST_F(TweenTest, KillingIsSilentAndCompletingRunsTheEndOnce) {
  node.MoveX(100, 1).OnComplete(Note('k'));
  Wait(0.5f);
  // Killing leaves the node where it is, at 75, and does not run the completion callback.
  node.KillTweens();
  const Tween motion = Sequence(*this).Append(node.MoveY(9, 1)).Call(Note('c')).OnComplete(Note('e'));
  // This jumps to the end, skips the callback inside the sequence and runs the one for completion.
  // The second call finds a finished tween and adds nothing.
  motion.Complete(Callbacks::END_ONLY);
  motion.Complete();
  Wait(2);
  EXPECT_THAT(node.Position(), IsNear(75, 9));
  EXPECT_EQ(log, "e");
}

TEST_F(TweenTest, ACallbackMayStopOrReplaceItsOwnSequence) {
  Tween motion;
  const auto replace = [&] {
    // The old sequence is killed while it is running this very callback, and before the variable
    // is given the new delay. The other order would kill the delay instead.
    motion.Kill();
    motion = Delay(*this, 0.1f, Note('n'));
  };
  motion = Sequence(*this).Call(replace).Call(Note('x')).OnComplete(Note('x'));
  Wait(1);
  EXPECT_EQ(log, "n");
}

TEST_F(TweenTest, ASequenceOutlivesTheTargetOfAStep) {
  // The sequence belongs to the test and only its step to the node. Destroying the node drops the
  // step's own callback, but the sequence still reaches its next call at 1 second.
  Sequence(*this).Append(node.MoveX(100, 1).OnComplete(Note('x'))).Call(Note('a'));
  Wait(0.5f);
  node.Destroy();
  Wait(0.5f);
  EXPECT_EQ(log, "a");
}

TEST_F(TweenTest, LoopsReplayOrReverseASequence) {
  const auto there = [&] { return Sequence(*this).Call(Note('a')).Append(node.MoveX(60, 1).With(Ease::LINEAR)); };
  there().Loops(2, Loop::YOYO).OnComplete(Note('z'));
  Wait(1.25f);
  // A quarter second into the way back, x is 60 - 15 = 45. The callback is not run again in
  // reverse, which leaves one a before the z.
  EXPECT_THAT(node.Position(), IsNear(45, 0));
  Wait(0.75f);
  EXPECT_THAT(node.Position(), IsNear(0, 0));
  there().Loops(FOREVER);
  Wait(2.25f);
  // The third round has started over from 0 and is a quarter second old. Each round calls back at
  // its start, hence three more letters.
  EXPECT_THAT(node.Position(), IsNear(15, 0));
  EXPECT_EQ(log, "azaaa");
}

// Left alone, a screen stops drawing: an endless loop that only moves pictures holds at its next still moment, and
// goes on from there at the next touch. One that anything else waits for keeps time.
TEST_F(TweenTest, EndlessDecorationsHoldWhileNobodyTouchesTheGame) {
  Node& wheel = Stage().AddChild("wheel");
  // The move is followed by a second of standing still at 100, and that is where this loop can
  // hold. The wheel can hold after a whole turn.
  Sequence(*this).Append(node.MoveX(100, 1).With(Ease::LINEAR)).Wait(1).Loops(FOREVER);
  wheel.RotateTo(-360, 2).With(Ease::LINEAR).Loops(FOREVER);
  int ticks = 0;
  Sequence(*this).Wait(1).Call([&] { ++ticks; }).Loops(FOREVER);

  Wait(8);
  EXPECT_TRUE(Time::IsResting());
  EXPECT_FLOAT_EQ(node.Position().x, 100);
  EXPECT_NEAR(std::remainder(wheel.Rotation(), 360.0f), 0, 0.01f);
  // This loop has a callback, so it counts every second even while the others hold.
  EXPECT_EQ(ticks, 8);
  Wait(3);
  EXPECT_FLOAT_EQ(node.Position().x, 100);

  Tap({0, 0});
  EXPECT_FALSE(Time::IsResting());
  Wait(1.5f);
  // After the touch the pause of a second runs first, then half a second of the next move, which
  // gives about 50.
  EXPECT_NEAR(node.Position().x, 50, 10);
  EXPECT_GT(std::abs(std::remainder(wheel.Rotation(), 360.0f)), 10);
}

TEST_F(TweenTest, ABackEaseOverASequenceCallsEachCallbackOnce) {
  Sequence(*this).Append(node.MoveX(10, 1)).Call(Note('a')).With(Ease::OUT_BACK).OnComplete(Note('z'));
  Wait(0.5f);
  // At half time the ease is already past 1, at about 1.09, so the callback at the end has been
  // reached. Falling back to 1 afterwards must not call it again.
  EXPECT_EQ(log, "a");
  Wait(0.5f);
  EXPECT_EQ(log, "az");
  EXPECT_EQ(node.Position().x, 10);
}

TEST_F(TweenTest, DelaysKeepTheirOrderAndOnlyUnscaledOnesRunWhileTimeStands) {
  Delay(*this, 0.25f, Note('a'));
  Delay(*this, 0.25f, Note('b'));
  DelayUnscaled(*this, 0.25f, Note('u'));
  Time::SetScale(0);
  Wait(1);
  Time::SetScale(1);
  Wait(0.25f);
  // The unscaled delay ends while the scale is 0. The other two have not moved by then and end
  // together, in the order they were made.
  EXPECT_EQ(log, "uab");
}

TEST_F(TweenTest, PunchesAndShakesComeHomeAndPathsArrive) {
  node.PunchScale(0.2f, 0.3f);
  node.ShakePosition({10, 0}, 0.5f);
  Wait(2 * FRAME_SECONDS);
  EXPECT_GT(node.Scale().x, 1.15f);
  EXPECT_GT(std::abs(node.Position().x), 5);
  Wait(0.5f);
  EXPECT_EQ(node.Scale(), Vec2(1));
  EXPECT_EQ(node.Position(), Vec2(0));

  node.FollowPath({{100, 100}, {200, 0}}, 1).With(Ease::LINEAR);
  Wait(0.5f);
  // Both legs of the path are equally long, so half the time ends at the corner.
  EXPECT_THAT(node.Position(), IsNear(100, 100));
  Wait(0.5f);
  node.Jump({0, 0}, 50, 1, 1).With(Ease::LINEAR);
  Wait(0.5f);
  EXPECT_THAT(node.Position(), IsNear(100, 50));
}

// The letters are taken by value, so the routine keeps its own copy across its waits. The log is a
// reference and must outlive the routine.
Routine Spell(std::string& log, std::string letters) {
  for (const char letter : letters) {
    log += letter;
    co_await Seconds(0.5f);
  }
}

Routine Perform(std::string& log, Node& node) {
  co_await Spell(log, "ab");
  co_await node.MoveX(5, 1);
  co_await Spell(log, "cde");
}

TEST_F(TweenTest, ARoutineReadsTopToBottomAndEndsWithItsScope) {
  Scope scope;
  const RoutineHandle routine = StartRoutine(scope, Perform(log, node));
  // A routine runs at once up to its first wait. The first spell ends at 1 second and the move at
  // 2, so c comes between the checks at 1.9 and 2.1, and the scope is cancelled before d is due at
  // 2.5.
  EXPECT_EQ(log, "a");
  Wait(1.9f);
  EXPECT_EQ(log, "ab");
  Wait(0.2f);
  scope.CancelAll();
  Wait(2);
  EXPECT_EQ(log, "abc");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TweenTest, AnErrorInOneCallbackIsReportedAndTheFrameGoesOn) {
  const ErrorReporter catcher([&](Severity, std::string_view, std::string_view message) { log += message; });
  Delay(*this, 0, [] { Fail("T"); });
  Delay(*this, 0, Note('a'));
  DelayOneFrame(*this, [] { Fail("R"); });
  DelayOneFrame(*this, Note('b'));
  Wait(0.1f);
  EXPECT_EQ(log, "TaRb");
}

}  // namespace
}  // namespace loramel
