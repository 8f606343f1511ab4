// The stage that is edited frame by frame: elements moved, turned and scaled by fingers, the recorder that makes
// frames of their changes, and the player that shows them again.
#include "minigames/dance/movie_elements/movie_elements.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "support/support.h"
#include "support/touch.h"

namespace Game::MusicVideo {
namespace {

using Base::ElementAction;
using Base::ElementActionType;
using Base::MovieElementBase;
using Base::SkeletonMovieElement;
using Base::SpriteMovieElement;

// The storage's Ids repeat the elements' own _id values, and the two must agree for a recorded
// change to find its element again. The Hoop's box is raised by half its height, so it covers x 2
// to 4 and y -1 to 2, clear of the places where the tests touch the Star.
constexpr std::string_view kStage = R"([{node: Eye, at: [0, 0, -10], Camera: {}},
  {node: Star, at: [-3, 0], BoxCollider: {size: [2, 2]}, Sprite: {picture: ui/art/circle}, SpriteMovieElement: {_id: 1}},
  {node: Hoop, at: [3, -1], BoxCollider: {size: [2, 3], offset: [0, 1.5]}, Skeleton: {data: clubs/sport/basket, animation: idle},
   SkeletonMovieElement: {_id: 2}},
  {node: Recorder, VideoMaker: {}, VideoPlayer: {clipElementStorage: ., _videoMaker: .},
   ClipElementsStorage: {elementEntries: [{Id: 1, Element: /Star}, {Id: 2, Element: /Hoop}]}}])";

// Works through the main camera, so the stage must be loaded before a point is converted.
Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
template <class T>
Ref<T> The(std::string_view name) {
  return World::FindNode(name)->Get<T>();
}

class Stage : public testing::Test {
 protected:
  void SetUp() override {
    LoadTestScene(kStage);
    RunFrames();
    // The event is static and outlives the fixture, while the handler holds this fixture's `this`.
    // TearDown has to remove it under the same owner, or a later test's report would reach a
    // destroyed object.
    MovieElementBase::ActionPerformed.Add(
        Owner::RunLong(), [this](int id, const ElementAction& action) { reported.emplace_back(id, action.Type); });
  }
  void TearDown() override { MovieElementBase::ActionPerformed.Remove(Owner::RunLong()); }

  // Two fingers about a point, turned by `turn` degrees and spread by `spread` times as they go.
  static void TwoFingers(Vec2 middle, float turn, float spread) {
    // Each finger starts 60 pixels from the middle, on opposite sides. With a turn of 40 the pair
    // goes round 4 degrees a step; with a spread of 0.05 each finger ends 3 pixels from the
    // middle, and with 20 it ends 1200 away.
    const auto arm = [&](float t) { return Direction(turn * t) * 60.f * Lerp(1.f, spread, t); };
    PressAt(middle - arm(0), 0);
    PressAt(middle + arm(0), 1);
    for (int step = 1; step <= 10; ++step) {
      InputFeed::FingerMove(0, middle - arm(step / 10.f));
      InputFeed::FingerMove(1, middle + arm(step / 10.f));
      RunFrames();
    }
    LiftAt(middle + arm(1), 1);
    LiftAt(middle - arm(1), 0);
  }

  std::vector<std::pair<int, ElementActionType>> reported;
};

TEST_F(Stage, AFingerDragsAnElementAndATwistOrPinchOnOneMakesEveryElementReport) {
  const Ref<Node> star = World::FindNode("Star");
  DragFinger(OnScreen({-3, 0}), OnScreen({-1, 2}), 10);
  EXPECT_NEAR(glm::distance(Vec2(star->Position()), Vec2(-1, 2)), 0, 0.05f);
  // The drag takes ten steps but is reported once, as one change of place.
  EXPECT_EQ(reported, (std::vector{std::pair(1, ElementActionType::Position)}));
  // The action kept for the recorder must hold the place where the Star really ended, hence the
  // far tighter tolerance than that of the drag itself.
  EXPECT_NEAR(glm::distance(star->Position(), The<SpriteMovieElement>("Star")->PerformedActions().back().Vector3), 0,
              1e-4f);

  reported.clear();
  // The drag above left the Star at (-1, 2), so the fingers have to land there and not at its
  // starting place.
  TwoFingers(OnScreen({-1, 2}), 40, 1);
  EXPECT_NEAR(star->Angle(), 40, 2);
  EXPECT_EQ(World::FindNode("Hoop")->Angle(), 0) << "a twist turns only what it landed on";
  EXPECT_EQ(std::ranges::count(reported, std::pair(1, ElementActionType::Rotation)), 1);
  EXPECT_EQ(std::ranges::count(reported, std::pair(2, ElementActionType::Rotation)), 1) << "every element reports";

  // However far the fingers go, the scale stays within its bounds.
  for (const float spread : {0.05f, 20.f}) {
    // A scale merely multiplied by each spread would shrink to 0.05^6, about 0.000000016, and the
    // six wide pinches would then bring it back to about 1. Held within bounds it ends elsewhere,
    // which the check after the loop relies on.
    for (int time = 0; time < 6; ++time) TwoFingers(OnScreen({-1, 2}), 0, spread);
    const float scale = star->LocalScale().x;
    EXPECT_GE(scale, MovieElementBase::MinScale);
    EXPECT_LE(scale, MovieElementBase::MaxScale);
  }
  EXPECT_NE(star->LocalScale().x, 1);
  EXPECT_EQ(World::FindNode("Hoop")->LocalScale(), Vec3(1));
  EXPECT_GE(std::ranges::count(reported, std::pair(2, ElementActionType::Scale)), 1) << "every element reports";
}

TEST_F(Stage, AFrameKeepsTheLastOfEachChangeAndTwoTogglesCancel) {
  const auto star = The<SpriteMovieElement>("Star");
  const auto hoop = The<SkeletonMovieElement>("Hoop");
  const auto maker = The<VideoMaker>("Recorder");
  // This first capture takes up the starting state as a frame of no duration, so the changes below
  // fall into the second frame.
  maker->CaptureFrame();  // the elements as they came in
  star->SetPosition(1, 1, 0);
  star->SetPosition(2, 1, 0);
  star->SetFlip(true);
  // A second flip undoes the first, so neither reaches the frame; hiding and showing the node
  // below cancel in the same way. A place is no toggle: there the later value replaces the
  // earlier.
  star->SetFlip(false);
  hoop->SetFlip(true);
  hoop->SetAnimation("score");
  hoop->SetOrder(4);
  star->GetNode()->Deactivate();
  star->GetNode()->Activate();
  EXPECT_EQ(World::FindNode("Star")->Position(), Vec3(-3, 0, 0)) << "a reported place does not move it";
  // Pausing closes the second frame with the changes made so far. The capture after it finds
  // nothing new and adds the empty third.
  maker->RcordAndPause(false);
  maker->CaptureFrame();

  const Base::Clip& clip = maker->Clip();
  ASSERT_EQ(clip.FrameCount(), 3);
  EXPECT_EQ(clip.Frames()[0].Duration(), 0);
  EXPECT_EQ(clip.Frames()[1].Duration(), 1);
  // The third frame lasts 2, so the whole clip comes to 3.
  EXPECT_EQ(clip.Duration(), 0 + 1 + 2);
  EXPECT_FALSE(clip.GUID().empty());
  EXPECT_TRUE(clip.Frames()[2].ElementEntries().empty()) << "nothing changed in the last";

  std::map<int, std::vector<ElementAction>> changes;
  // Gathers the actions by element id, so the checks do not depend on the order of the entries in
  // the frame.
  for (const Base::FrameElement& entry : clip.Frames()[1].ElementEntries()) changes[entry.Id()] = entry.Actions();
  ASSERT_EQ(changes[1].size(), 1u) << "the flips and the hiding cancelled";
  EXPECT_EQ(changes[1][0].Type, ElementActionType::Position);
  EXPECT_EQ(changes[1][0].Vector3, Vec3(2, 1, 0));
  std::vector<ElementActionType> hoop_types;
  for (const ElementAction& action : changes[2]) hoop_types.push_back(action.Type);
  EXPECT_THAT(hoop_types,
              testing::UnorderedElementsAre(ElementActionType::SkeletonFlip, ElementActionType::SkeletonMotion,
                                            ElementActionType::SkeletonOrder));
  EXPECT_TRUE(hoop->GetNode()->Get<Skeleton>()->FlipX());

  // The pause replays each element's changes, from where its baseline has it (nowhere yet: the origin), and starts it
  // anew from where it stands.
  EXPECT_TRUE(star->PerformedActions().empty());
  ASSERT_EQ(star->PreviousActions().size(), 3u);
  EXPECT_EQ(star->PreviousActions()[0].Type, ElementActionType::Position);
  // The replay takes the second frame's one second, and it is what finally moves the Star, since
  // SetPosition only reported the place.
  RunSeconds(1.2f);
  EXPECT_EQ(World::FindNode("Star")->Position(), Vec3(2, 1, 0));
}

TEST_F(Stage, ThePlayerShowsTheRecordedFramesOnTheElementsOfTheirIds) {
  const auto star = The<SpriteMovieElement>("Star");
  const auto hoop = The<SkeletonMovieElement>("Hoop");
  const auto maker = The<VideoMaker>("Recorder");
  maker->CaptureFrame();
  DragFinger(OnScreen({-3, 0}), OnScreen({0, 3}), 10);
  star->SetFlip(true);
  hoop->SetAnimation("score");
  // Raises the event by hand with an id that the storage does not list; recording and playing must
  // both go on without an element for it.
  MovieElementBase::ActionPerformed(9, {.Type = ElementActionType::Position, .Vector3 = {5, 5, 0}});  // no such thing
  maker->RcordAndPause(false);
  // Lets the replay started by the pause run out first; otherwise it could still be moving the
  // elements while they are put back by hand.
  RunSeconds(1.2f);

  // Back where they started, then played.
  World::FindNode("Star")->SetPosition(Vec3(-3, 0, 0));
  // The flip and the animation are undone as well as the place, so that whatever shows later can
  // only come from the player.
  The<Sprite>("Star")->flip_x = false;
  hoop->GetNode()->Get<Skeleton>()->Play("idle", true);
  const auto player = The<VideoPlayer>("Recorder");
  player->TestPlay();
  RunFrames(2);
  EXPECT_TRUE(player->IsPlaying()) << "the first frame lasts nothing, the second a second";
  EXPECT_TRUE(The<Sprite>("Star")->flip_x);
  EXPECT_EQ(hoop->GetNode()->Get<Skeleton>()->PlayingName(), "score");
  RunSeconds(1.1f);
  // The place is checked only now, when the one-second frame is over, while the flip and the
  // animation had to show within the first two frames.
  EXPECT_NEAR(glm::distance(World::FindNode("Star")->Position(), Vec3(0, 3, 0)), 0, 0.05f);
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Game::MusicVideo
