/*
 * Tests toolkit components one by one, mostly in a scene of a few nodes written out as text. Load
 * puts that scene in place and returns the component under test; the test then calls it or lets
 * simulated time run, and checks its state, the recorded events or the pixels of a captured
 * picture. Expected values are often worked out from the numbers in the scene text, so the two
 * have to be changed together.
 */
#include "engine/platform/settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/support.h"
#include "toolkit/cameras/camera_components.h"
#include "toolkit/capture/screenshots.h"
#include "toolkit/casters/caster_2d.h"
#include "toolkit/components/fixed_update_timer.h"
#include "toolkit/maths/additional_methods.h"
#include "toolkit/pools/generic_pool.h"
#include "toolkit/pools/pool.h"
#include "toolkit/ropes/hanging_rope.h"
#include "toolkit/ropes/thrown_rope.h"
#include "toolkit/shortcuts/camera_extensions.h"
#include "toolkit/shortcuts/coroutine_extensions.h"
#include "toolkit/shortcuts/physics_extensions.h"
#include "toolkit/shortcuts/skeleton_track_extensions.h"
#include "toolkit/splines/spline.h"
#include "toolkit/widgets/progress_bars.h"

namespace {

template <class T>
Ref<T> Load(std::string_view nodes) {
  LoadTestScene(nodes);
  return World::Find<T>();
}

TEST(JumpTo, LandsOnALevelTargetAndNeverGivesANonNumber) {
  const Ref<Body> ball = Load<Body>("[{node: Ball, Body: {mass: 3}, CircleCollider: {}}]");
  // Both throws must leave the ball at rest. A NaN equals nothing, itself included, so the
  // comparison with zero rules it out as well.
  for (const auto& [target, angle] : {std::pair{Vec2(1, -9), 20.f}, {Vec2(1, 1), 0.f}})
    Rigidbody2DExtensions::JumpTo(ball, target, angle);
  EXPECT_EQ(ball->velocity, Vec2());
  Rigidbody2DExtensions::JumpTo(ball, {10, 0}, 45);
  // On level ground the speed is the root of g * distance / sin(2 * angle): the root of 9.81 * 10
  // / 1 is 9.90.
  EXPECT_NEAR(glm::length(ball->velocity), 9.9, 0.01);
}

TEST(Spline, KeepsItsSamplingAndStaysOnThePathBeyondItsEnds) {
  const auto spline = Load<CubicBezierSpline>(
      "[{node: S, at: [0, 1], CubicBezierSpline: {controlPoints: [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0], [5, 0], [6, "
      "0]]}}]");
  // The number of points is not simply one more than asked for: 50 gives 51, but 100 gives 100.
  EXPECT_EQ(spline->GetWorldPoints(50).size(), 51u);
  EXPECT_EQ(spline->GetWorldPoints(100).size(), 100u);
  // Before 0 and after 1 the ends are given. Seven control points make two cubic pieces that share
  // the fourth, so 0.5 falls on it, at x = 3. The y of 1 comes from the node, as control points
  // are local to it.
  for (const auto& [t, x] : {std::pair{-1.f, 0.f}, {0.5f, 3.f}, {1.2f, 6.f}})
    EXPECT_EQ(spline->GetPointInCurveWorldCoordinates(t), Vec3(x, 1, 0));
  // The path runs to the right, and its perpendicular has to point down.
  EXPECT_LT(spline->PerpendicularOfPoint(0.5f).y, 0);
}

TEST(Segments, TouchingCountsAndParallelDoesNot) {
  // The second segment passes through the very end of the first.
  EXPECT_TRUE(AdditionalMethods::LineSegmentIntersection({0, 0}, {2, 0}, {2, -1}, {2, 1}));
  // These two overlap from 1 to 2, yet count as parallel and so as not meeting.
  EXPECT_FALSE(AdditionalMethods::LineSegmentIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}));
  // The lines would cross at x = 3, but the first segment ends at 2.
  EXPECT_FALSE(AdditionalMethods::LineSegmentIntersection({0, 0}, {2, 0}, {3, -1}, {3, 1}));
  EXPECT_EQ(AdditionalMethods::LineIntersectionPoint({0, 0}, {2, 0}, {1, -1}, {1, 1}), Vec2(1, 0));
  // The last stretch comes back down and crosses the first one at x = 1.33.
  EXPECT_TRUE(AdditionalMethods::isLineCollide(std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, -1, 0}}));
}

TEST(RoutineShortcuts, RepeatAfterDelayPlusIntervalAndLerpToExactlyOne) {
  namespace shortcuts = Game::Scripts::Extensions::CoroutineExtensions;
  const Ref<Component> runner = Node::Create("Runner")->Add<Component>();
  int calls = 0;
  std::vector<float> steps;
  shortcuts::RepeatingCall(runner, 0.5f, 1, [&] { ++calls; });
  shortcuts::LerpUpdate(runner, 0.6f, [&](float t) { steps.push_back(t); });
  // The first call is due after 0.5 + 1 seconds and the next a second later: none by 1.4, and two,
  // at 1.5 and 2.5, by 2.6.
  RunSeconds(1.4);
  EXPECT_EQ(calls, 0);
  RunSeconds(1.2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(steps.front(), 0);
  // Compared exactly: the last step has to be 1 itself, not the nearest value that a frame
  // happened to reach.
  EXPECT_EQ(steps.back(), 1);
}

TEST(TrackShortcuts, TheLastActionRunsOnceEvenInALoop) {
  const auto doll = Load<Puppet>("[{node: Doll, Skeleton: {data: characters/doll}}]");
  std::string calls;
  const TrackHandle entry = doll->Play("walk", true);
  // The second action takes the place of the first on the same track entry, so "a" is never
  // written.
  for (const char name : {'a', 'b'})
    Additions::Extensions::SkeletonTrackExtensions::OnComplete(entry, {doll, [&calls, name] { calls += name; }});
  RunSeconds(5);
  EXPECT_EQ(calls, "b");
}

struct Bubble : Additions::Pool::ComponentPoolObject {
  AUTHORED(Bubble, ComponentPoolObject);
  // Only declared here, as its body needs BubblePool, which in turn takes Bubble as its template
  // argument.
  void Push() override;
};
REGISTER(Bubble);
struct BubblePool : Additions::Pool::TransformPool<Bubble, BubblePool> {};
void Bubble::Push() { BubblePool::Instance()->Push(this); }

TEST(Pools, CopiesWaitInactiveComeBackAndGrowOnDemand) {
  const auto origin = Load<Bubble>("[{node: B, Bubble: {}}]");
  BubblePool::Instance()->Preload(origin, 1);
  // The preloaded copy is inactive and so not found; only the origin is.
  EXPECT_EQ(World::FindAll<Bubble>(), std::vector{origin});
  const Ref<Bubble> first = BubblePool::Instance()->Pop(origin);
  // Sends the copy back to the pool by itself, within the two frames run below.
  first->GetNode()->Add<Additions::Pool::PushOverLifetimeComponent>();
  // The first copy is still out, so the pool has to make another.
  EXPECT_NE(BubblePool::Instance()->Pop(origin), first);
  RunFrames(2);
  EXPECT_EQ(BubblePool::Instance()->Pop(origin), first);

  CustomComponents::Pool<Bubble> pool(origin, 1);
  // With this condition every object counts as active. A request for inactive ones therefore comes
  // back empty, but the pool, made with a size of 1, holds two afterwards.
  pool.SetAutoCreation(true).SetActiveObjectCondition([](Ref<Bubble>) { return true; });
  EXPECT_TRUE(pool.GetObjects(CustomComponents::PoolObjectState::NotActive).empty());
  EXPECT_EQ(pool.GetObjects(CustomComponents::PoolObjectState::All).size(), 2u);
}

TEST(Caster, TurnsWithItsNodeAndKeepsTheNearestHits) {
  // The boxes stand at heights 2, 4, 6 and 8, and the turn by 90 degrees points the ray up at
  // them. The scale of 0.1 must not shorten its reach: 2 instead of 20 would end well before the
  // second box.
  const auto caster = Load<Caster2D>(R"([{node: W<i>, at: [0, 2], BoxCollider: {}, repeat: {count: 4, step: [0, 2]}},
      {node: C, rotation: 90, scale: 0.1, Raycaster2D: {m_settings: {direction: [1, 0], distance: 20, maxHits: 3, layerMask: all}}}])");
  RunFrames(2);
  EXPECT_EQ(caster->hitCount(), 3);
  EXPECT_EQ(caster->GetHit(0).node->Name(), "W0");
  // Asking beyond the last hit gives an empty one.
  EXPECT_FALSE(caster->GetHit(3));
}

TEST(Timer, TicksSixTimesAndCompletesOnce) {
  const auto timer = Load<Game::Scripts::Common::FixedUpdateTimer>("[{node: T, FixedUpdateTimer: {currentTime: 7.5}}]");
  int completions = 0;
  timer->OnCompleted.Add(timer, [&] { ++completions; });
  // Longer than the 7.5 seconds on the timer, so that a second completion or further ticks would
  // show.
  RunSeconds(9);
  EXPECT_EQ(Recorded("sound").size(), 6u);
  EXPECT_EQ(completions, 1);
}

TEST(StepBar, GrowsItsStepsAndEndsExactlyFull) {
  const auto bar = Load<Additions::RetractableUI::StepByStepProgrgessBar>(R"([{node: Bar, Image: {fill: 0},
      StepByStepProgrgessBar: {fill: ., stepPregab: ./Step, amount: 4}, children: [{node: Step, Image: {}, StepProgress: {icon: .}}]}])");
  int full = 0;
  bar->OnFillingBar.Add(bar, [&] { ++full; });
  // Not plain rounding: 30 percent of four steps is 1.2 and grows one, while 80 percent is 3.2 and
  // already grows all four, which also counts as full.
  for (const auto& [percent, grown] : {std::pair{30, 1}, {80, 4}}) {
    bar->ChangeProgress(percent);
    RunSeconds(1);
    // Counts steps at a scale of exactly 1, so one that is still growing, or stops just short, is
    // left out.
    EXPECT_EQ(std::ranges::count(bar->Steps(), 1, [](const auto& step) { return step->GetNode()->LocalScale().x; }),
              grown);
  }
  EXPECT_EQ(full, 1);
}

TEST(StoredPicture, ComesBackAndADamagedOneIsLoggedAndNone) {
  const auto saver = Load<PrintScreenSaverController>(
      "[{node: C, Camera: {background: [pink, 0]}, PrintScreenSaverController: {size: [51.7, 30], name: Photo, "
      "GCamera: .}}]");
  EXPECT_FALSE(saver->GetSavedSprite());
  saver->ScreenshotProcess();
  // The width of 51.7 is cut down to whole pixels, not rounded.
  EXPECT_EQ(saver->GetSavedSprite()->AsTexture()->Size(), IVec2(51, 30));
  // One call covers both rounds below, since an expected part stays allowed after its first match.
  ExpectError("is damaged");
  // The first text cannot be decoded at all; the second can, but gives no picture.
  for (const char* junk : {"not Base64!", "AAAA"}) {
    Settings::SetText("Photo", junk);
    EXPECT_FALSE(saver->GetSavedSprite());
  }
}

TEST(Cameras, FitScissorAndTelevision) {
  const auto camera = Load<Camera>(R"([{node: S, Sprite: {picture: ui/art/circle}, scale: [10, 20]},
      {node: C, at: [0, 0, -10], Camera: {background: black}, CameraFitSprite: {spriteRenderer: $S}}])");
  // Fitted by width: 10 units across a 16:9 view make it 5.625 high, and half of that is 2.81.
  EXPECT_NEAR(camera->half_height, 2.81, 0.01);
  // The left edge of -0.2 is moved to 0 while the width stays 0.3. On 1280 pixels the cut is then
  // at 384, between the two points probed.
  Game::Scripts::Extensions::CameraExtensions::SetScissorRect(camera, {{-0.2f, 0}, {0.3f, 1}});
  EXPECT_EQ(Renderer::Capture()->At({380, 700}), kWhite);
  EXPECT_NE(Renderer::Capture()->At({400, 700}), kWhite);

  LoadTestScene("[{template: toolkit/old_television, Camera: {background: white}}]");
  RunFrames();
  // The background is white all over, so the dark corner can only come from the television effect.
  EXPECT_GT(Renderer::Capture()->At({640, 360}).r, 0.8);
  EXPECT_LT(Renderer::Capture()->At({2, 2}).r, 0.1);
}

TEST(Ropes, GrowToTheirThrowerAndAreCutInTheMiddle) {
  const auto thrower = Load<throwhook>(R"([{node: HookDestiny, at: [0, 9]},
      {node: Knot, active: false, Body: {}, HingeJoint: {}},
      {node: Start, active: false, Body: {type: Kinematic}, HingeJoint: {}, RopeScript: {setImmediate: true, nodePrefab: $Knot}},
      {node: Hand, Body: {}, throwhook: {srcHook: $Start}},
      {node: Rope, Line: {}, Rope2dLine: {}, children: [{node: Segment<i>, repeat: 7}]}])");
  // The rope starts out inactive. With setImmediate a single frame has to be enough to build it.
  thrower->curRopeScript->GetNode()->Activate();
  RunFrames();
  EXPECT_EQ(thrower->curRopeScript->GetNode()->ChildCount(), 4);
  // Of Segment0 to Segment6 the middle one is Segment3: the old rope now ends before it, and the
  // new one begins after it.
  World::Find<Rope2dLine>()->SetBreakRope();
  EXPECT_EQ(World::Find<Rope2dLine>()->list_nodes.back()->Name(), "Segment2");
  EXPECT_EQ(World::FindNode("NewRope")->Get<Rope2dLine>()->list_nodes.front()->Name(), "Segment4");
}

}  // namespace
