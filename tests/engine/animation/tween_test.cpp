/*
 * Starts tweens on one node, runs a known number of frames, sixty to the second, and checks where
 * the node is and which callbacks came in which order. Callbacks add their names to a list in the
 * fixture, so silence can be checked as well as order. The later tests cover a routine that waits
 * for tweens, and the curves that are read from data.
 */
#include "engine/animation/tween/tween.h"

#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweens : public testing::Test {
 protected:
  // The owner is not _node, so the callback outlives the node. When a note is missing after
  // Destroy, the tween kept silent, not the callback's owner.
  Callback<> Note(std::string what) {
    return {Owner::RunLong(), [this, what] { _notes.push_back(what); }};
  }
  float X() const { return _node->Position().x; }

  Ref<Node> _node = Node::Create("Ball");
  std::vector<std::string> _notes;
};

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsExactlyEvenWhileInactive) {
  Tween::MoveX(_node, 10.1f, 1).Delay(0.5f).Then(Note("done"));
  _node->SetPosition(Vec2(2.1f, 3));
  _node->Deactivate();
  RunFrames(60);
  // The start is read when the delay ends, so it is 2.1 and not 0. After half of the move x is 2.1
  // + 0.75 * 8 = 8.1.
  EXPECT_NEAR(X(), 8.1, 0.001);  // out-quad: three quarters of the way at half the time
  RunFrames(30);
  EXPECT_EQ(_node->Position(), Vec3(10.1f, 3, 0));
  EXPECT_THAT(_notes, ElementsAre("done"));
}

TEST_F(Tweens, NeverCompletesInsideTheCallAndTheLaterWritesLast) {
  // Even a tween of no length waits for the next frame. Both then run in the order they were made,
  // so x ends at 2.
  Tween::MoveX(_node, 1, 0).Then(Note("first"));
  Tween::MoveX(_node, 2, 0);
  Sequence(_node).OnStart(Note("empty starts")).Then(Note("empty ends"));
  EXPECT_THAT(_notes, IsEmpty());
  RunFrames();
  EXPECT_EQ(X(), 2);
  EXPECT_THAT(_notes, ElementsAre("first", "empty starts", "empty ends"));
}

TEST_F(Tweens, KillingAndLosingTheTargetAreSilent) {
  const Ref<Sprite> sprite = _node->Add<Sprite>();
  Tween::MoveX(_node, 1, 1).Then(Note("killed"));
  // This tween's target is the sprite, so KillAll on the node leaves it running. It ends only when
  // Destroy takes the sprite away, and then without its callback.
  const Tween fade = Tween::Fade(sprite, 0, 1).Ease(Ease::Linear).Then(Note("lost"));
  Tween::KillAll(_node);
  RunFrames(30);
  EXPECT_EQ(X(), 0);
  EXPECT_NEAR(sprite->color.a, 0.5, 0.001);
  _node->Destroy();
  RunSeconds(1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_THAT(_notes, IsEmpty());
}

TEST_F(Tweens, ALongFrameSkipsNoCallbackOfASequence) {
  Sequence(_node)
      .Append(Tween::MoveX(_node, 1, 0.1f).Then(Note("moved")))
      .Join(Tween::MoveY(_node, 5, 0.05f))
      .Call(Note("a"))
      .Call(Note("b"))
      .Append(Sequence(_node).Wait(0.05f).Append(Tween::MoveX(_node, 2, 0.05f).Relative()))
      .CallAt(0.02f, Note("early"))
      .Then(Note("done"));
  // The whole sequence lasts 0.2 s and fits into one frame of 0.3 s. Callbacks still come by their
  // time: "early" at 0.02 precedes "moved" at 0.1 though it was added last. The relative move
  // starts from 1, so x ends at 3.
  RunFrames(1, 0.3);
  EXPECT_THAT(_notes, ElementsAre("early", "moved", "a", "b", "done"));
  EXPECT_EQ(_node->Position(), Vec3(3, 5, 0));
}

TEST_F(Tweens, CompletesNowWithOrWithoutInnerCallbacksUnlessEndless) {
  const auto make = [&](float x) {
    return Sequence(_node).Append(Tween::MoveX(_node, x, 1)).Call(Note("inner")).Then(Note("end"));
  };
  // Complete skips "inner" but still calls "end". An endless sequence has no end to jump to, so
  // the third call changes nothing and x stays at 2.
  make(1).Complete();
  make(2).CompleteWithCallbacks();
  make(3).Loops(kForever).Complete();
  EXPECT_EQ(X(), 2);
  EXPECT_THAT(_notes, ElementsAre("end", "inner", "end"));
}

TEST_F(Tweens, LoopsRestartGoBackOrAddUp) {
  const std::tuple<Loop, float, float> kCases[] = {
      {Loop::Restart, 1, 4}, {Loop::BackAndForth, 3, 0}, {Loop::Incremental, 5, 8}};
  for (const auto& [loop, early_in_second_lap, end] : kCases) {
    _node->SetPosition(Vec3());
    // With BySpeed the last number is units per second, so 4 units take 1 s. After 75 frames the
    // second lap is a quarter done: x is 1 from the start again, 4 - 1 = 3 on the way back, or 4 +
    // 1 = 5 when laps add up.
    Tween::MoveX(_node, 4, 4).BySpeed().Ease(Ease::Linear).Loops(2, loop);
    RunFrames(75);
    EXPECT_NEAR(X(), early_in_second_lap, 0.001) << NameOf(loop);
    RunFrames(45);
    EXPECT_EQ(X(), end) << NameOf(loop);
  }
}

TEST_F(Tweens, OnlyRealTimeRunsWhileTheGameIsPaused) {
  Clock::SetScale(0);
  Tween::MoveX(_node, 1, 0.1f).RealTime();
  Tween::MoveY(_node, 1, 0.1f);
  Tween::MoveZ(_node, 1, 0.1f).PhysicsTime();
  RunSeconds(1);
  EXPECT_EQ(_node->Position(), Vec3(1, 0, 0));
  Clock::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(_node->Position(), Vec3(1));
}

TEST_F(Tweens, APathKeepsItsSpeedAndCountsTheCallersPoints) {
  for (const PathShape shape : {PathShape::Straight, PathShape::CatmullRom}) {
    _node->SetPosition(Vec3());
    std::vector<int> passed;
    // The repeated point makes a stretch of no length, which must neither disturb the speed nor
    // lose its index. The handler refers to the local list, so the path has to end within this
    // round of the loop, as its 60 frames ensure.
    Tween::Path(_node, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {4, 0, 0}}, 1, shape)
        .Ease(Ease::Linear)
        .OnWaypoint(_node, [&](int index) { passed.push_back(index); });
    RunFrames(30);
    EXPECT_NEAR(X(), 2, 0.05);
    RunFrames(30);
    EXPECT_EQ(X(), 4);
    EXPECT_THAT(passed, ElementsAre(0, 1, 2, 3));
  }
}

TEST_F(Tweens, TurnsTheShortWayAndQuickPunchesDoNotAddUp) {
  _node->SetAngle(10);
  Tween::Rotate(_node, 330, 1).Ease(Ease::Linear);
  // Each punch lasts 30 frames but the next comes after 10, so they overlap. The scale must still
  // return to exactly 1. Meanwhile the turn from 10 to 330 goes back by 40 degrees, and half of it
  // gives 350.
  for (int tap = 0; tap < 3; ++tap) {
    Tween::PunchScale(_node, Vec3(0.5f), 0.5f);
    RunFrames(10);
    EXPECT_NE(_node->LocalScale(), Vec3(1));
  }
  EXPECT_NEAR(_node->Angle(), 350, 0.01);
  RunSeconds(1);
  EXPECT_EQ(_node->LocalScale(), Vec3(1));
}

Routine MoveThenLook(Ref<Node> node, std::vector<float>* seen) {
  Tween::MoveX(node, 7, 0.35f);
  // The wait and the move have the same length and start together, so the position read next shows
  // whether the tween finished before the routine resumed.
  co_await Seconds(0.35f);
  seen->push_back(node->Position().x);
  co_await Tween::Jump(node, {9, 0, 0}, 2, 1, 0.2f);
  seen->push_back(node->Position().x);
}

TEST_F(Tweens, HasEndedWhenAWaitOfItsLengthResumes) {
  std::vector<float> seen;
  RoutineScheduler::Start(_node, MoveThenLook(_node, &seen));
  RunSeconds(1);
  EXPECT_THAT(seen, ElementsAre(7, 9));
}

TEST(Curve, PassesThroughItsKeysWithTheirSlopes) {
  const auto at = [](const char* yaml, float time) { return Curve::FromData(Data::FromYaml(yaml)).At(time); };
  EXPECT_EQ(at("[0, 1, 0.2]", 0.5f), 1);
  EXPECT_EQ(at("[0, 1, 0.2]", 7), 0.2f);
  EXPECT_FLOAT_EQ(at("{linear: [0, 1, 0]}", 0.125f), 0.25f);
  // A key is time, value and slope. Half way between them the curve is (0 + 1) / 2 + (2 - 0) / 8 =
  // 0.75. Bare values are spread evenly over 0 to 1, and the last one holds beyond the end.
  EXPECT_FLOAT_EQ(at("[[0, 0, 2], [1, 1, 0]]", 0.5f), 0.75f);
  EXPECT_THROW(at("[[1, 0], [0, 1]]", 0), DataError);
}

}  // namespace
