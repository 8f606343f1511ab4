/*
 * Plays step-by-step tutorials, finger hints and mission sequences, and checks at chosen moments
 * where the finger is, which taps get through and in what order things run. The Tutorials fixture
 * loads one scene with a lesson of two steps; the other tests build their fingers or missions in
 * code. Fingers come from a shared pool in FingerManager, so a test that holds one affects which
 * one is handed out next. The waits are chosen around the start and move times authored in the
 * scenes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "gameflow/finger/finger_tutorial.h"
#include "gameflow/missions/mission_controller.h"
#include "gameflow/tutorials/fade_tutorial.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "support/support.h"
#include "support/touch.h"

namespace {

using namespace QEL_Tutorials;
using testing::ElementsAre;

class Tutorials : public testing::Test {
 protected:
  // Doubled braces are literal ones for fmt, so the single pair after restartIfNotFinished takes
  // the argument. A new call loads the scene again and fetches both members anew, while the
  // progress of the lesson carries over from one call to the next.
  void Open(std::string_view restart = "true") {
    LoadTestScene(fmt::format(R"(
      - {{node: Camera, Camera: {{}}, at: [3, 0, -10]}}
      - {{node: Ball, at: [1, 2]}}
      - {{node: Hoop, at: [5, 0]}}
      - node: Hud
        Canvas: {{}}
        children:
          - {{node: Play, template: ui/round_button, UiRect: {{at: [200, -100]}}}}
          - {{node: Home, template: ui/round_button, UiRect: {{at: [-300, 100]}}}}
      - {{template: gameflow/tutorial_fade}}
      - node: Tutorial
        TutorialBase:
          key: Lesson
          restartIfNotFinished: {}
          Steps:
            - {{key: press, Point: $Play, TimeToStart: 0.2}}
            - {{key: throw, Point: $Ball, TimeToStart: 0.5, MoveTo: true, MoveToPoint: $Hoop, TimeToMove: 1}})",
                              restart));
    _tutorial = World::Find<TutorialBase>();
    _tutorial->Init();
    _finger = _tutorial->GetFinger()->GetNode();
  }

  Ref<TutorialBase> _tutorial;
  Ref<Node> _finger;
};

TEST_F(Tutorials, PointAtWidgetsAndThingsAndNeverRunAgain) {
  Open();
  RunSeconds(0.3);
  ASSERT_TRUE(_finger->IsActive());
  // Play lies 200 right of and 100 below the middle of the canvas: 640 + 200 and 360 - 100. The
  // finger lives in the world, so its position goes through the camera first.
  EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen(_finger->Position())), Vec2(840, 260)), 0.5f);

  _tutorial->NextStep();
  RunSeconds(1.9);
  // The throw step slides from Ball at x = 1 to Hoop at x = 5. After 1.9 seconds the finger is on
  // its way, and 0.4 seconds later it is back near the ball.
  EXPECT_GT(_finger->Position().x, 2);
  RunSeconds(0.4);
  EXPECT_LT(_finger->Position().x, 1.5f) << "the slide starts over";

  _tutorial->NextStep();
  EXPECT_TRUE(_tutorial->IsComplete());
  // The finished lesson is remembered, so another Init must not bring the finger back.
  _tutorial->Init();
  RunSeconds(1);
  EXPECT_FALSE(_finger->IsActive());
}

TEST_F(Tutorials, AStepEndedWhileTheFingerTravelsIsNeverShown) {
  Open();
  _tutorial->NextStep();
  RunSeconds(0.1);
  // Both steps end before their start times of 0.2 and 0.5 seconds are up. The finger waiting to
  // appear must be called off, or it would show within the next two seconds.
  _tutorial->NextStep();
  RunSeconds(2);
  EXPECT_FALSE(_finger->IsActive());
  EXPECT_FALSE(_tutorial->InStep());
}

TEST_F(Tutorials, ResumeOnlyWhenAuthoredTo) {
  Open();
  Open("false");
  // The first Open, with restart on, leaves nothing to resume, so this one begins at 0. The next
  // goes on from what this one left and reaches 1, although NextStep was not called.
  EXPECT_EQ(_tutorial->CurrentStepIndex(), 0);
  Open("false");
  EXPECT_EQ(_tutorial->CurrentStepIndex(), 1);
}

TEST_F(Tutorials, TheFadeLetsFingersThroughItsCircleAlone) {
  Open();
  std::vector<std::string> clicked;
  for (const Ref<Button>& button : World::FindAll<Button>())
    button->clicked.Add(button, [&, button] { clicked.push_back(button->GetNode()->Name()); });
  const auto tap = [](std::string_view name) { TapAt(Vec2(World::FindNode(name)->Position())); };

  World::Find<FadeTutorial>()->Show(World::FindNode("Play"));
  // The fade swallows this tap, so Home turns up in the list just once, after Play.
  tap("Home");
  tap("Play");
  World::Find<FadeTutorial>()->Hide();
  tap("Home");
  EXPECT_THAT(clicked, ElementsAre("Play", "Home"));
}

TEST(FingerHints, EveryNamedAnimationExistsAndFingersArePooled) {
  LoadTestScene("[]");
  const Ref<Finger> first = FingerManager::GetAvaliableFinger();
  for (const FingerAnimations each : ValuesOf<FingerAnimations>())
    first->SetAnimation(each, FingerAnimations::None, true);
  first->SetAnimation("Twist_CounterClockWise", "", true);

  // first has not been released yet, so the pool has to hand out another finger.
  EXPECT_NE(FingerManager::GetAvaliableFinger(), first);
  first->Release();
  EXPECT_EQ(FingerManager::GetAvaliableFinger(), first);
  first->Release();
  LoadTestScene("[]");
  // first was released into the pool in the scene before, yet after a reload the pool must give a
  // live finger.
  EXPECT_TRUE(FingerManager::GetAvaliableFinger());
}

// The part of the screen where the finger is drawn: what differs from the screen without it.
Rect Drawn(const Ref<Finger>& finger) {
  finger->Show();
  const Asset<Texture> with = Renderer::Capture();
  finger->Hide();
  const Asset<Texture> without = Renderer::Capture();
  // The rectangle starts inside out, so the first differing pixel sets all its sides. If no pixel
  // differs it stays that way, and its width, far below zero, fails the caller's check.
  Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int y = 0; y < Screen::Height(); ++y) {
    for (int x = 0; x < Screen::Width(); ++x)
      if (with->At({x, y}) != without->At({x, y})) drawn = drawn.Including(Vec2(x, y));
  }
  return drawn;
}

TEST(FingerHints, TheHandTurnsToStayWholeOnScreenWhereverItPoints) {
  LoadTestScene(R"(
    - {node: Camera, Camera: {background: white}, at: [0, 0, -10]}
  )");
  const Ref<Finger> finger = FingerManager::GetAvaliableFinger();
  finger->SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true);
  const Vec2 size = Screen::Size();
  constexpr float kNearTheEdge = 40;  // what a button at the edge leaves between its middle and the edge
  const float high = size.y - kNearTheEdge, right = size.x - kNearTheEdge, low = kNearTheEdge, left = kNearTheEdge;
  for (const Vec2& tip : {size / 2.f, Vec2(right, size.y / 2), Vec2(size.x / 2, low), Vec2(right, low),
                          Vec2(left, high), Vec2(left, low), Vec2(right, high)}) {
    finger->GetNode()->SetPosition(Vec2(Camera::Main()->ScreenToWorld(Vec3(tip, 0))));
    // The hand gets two frames to turn for its new place before it is captured.
    RunFrames(2);
    const Rect drawn = Drawn(finger);
    EXPECT_GT(drawn.Width(), 40) << "at " << tip.x << ", " << tip.y;
    // A hand that touches the outermost pixels might be cut off there, so at least one pixel must
    // stay clear on each side.
    EXPECT_TRUE(drawn.min.x > 0 && drawn.min.y > 0 && drawn.max.x < size.x - 1 && drawn.max.y < size.y - 1)
        << "at " << tip.x << ", " << tip.y << " it reaches " << drawn.min.x << ", " << drawn.min.y << " to "
        << drawn.max.x << ", " << drawn.max.y;
  }
}

TEST(FingerHints, AChainPlaysItsPassesAndThenGivesTheFingerBack) {
  LoadTestScene("[]");
  std::string heard;
  // The letter is copied because the parameter is gone when say returns. heard is shared by all
  // the callbacks and must outlive the hint.
  const auto say = [&](char letter) { return Callback<>(Owner::RunLong(), [&heard, letter] { heard += letter; }); };
  FingerTutorial hint(Tap(Vec2(1, 1)).OnStart(say('a')), Swipe(Vec2(0, 3), Vec2(0, 0)).OnStart(say('b')),
                      Drag(Vec2(0, 0), Vec2(2, 0), 0.5f).OnStart(say('c')));
  hint.SetLoops(2).OnComplete(say('.')).Play();
  RunSeconds(7);
  // Each pass starts the tap, the swipe and the drag in turn. Completion comes once, after the
  // second pass, and not after each.
  EXPECT_EQ(heard, "abcabc.");
  EXPECT_TRUE(hint.GetFinger()->isAvaliable());
  EXPECT_THAT(Recorded("animation"), testing::Contains("Swipe_Down_Stationary"));
}

TEST(FingerHints, ADragAndDropRepeatsAndCompletesOnlyWhenItIsCompleted) {
  LoadTestScene("[]");
  int completed = 0;
  FingerTutorial hint(
      DragNDrop(Vec2(0, 0), Vec2(4, 0), 1).SetLoops(3).OnComplete({Owner::RunLong(), [&] { ++completed; }}));
  hint.Play();
  // The sum lands inside a repeated pass with half of the one-second drag done, so the finger is
  // halfway from 0 to 4.
  RunSeconds(1.7 + 0.35 + 0.5);
  EXPECT_NEAR(hint.GetFinger()->GetNode()->Position().x, 2, 0.2);
  hint.Hide();
  hint.Show();
  hint.Stop();
  // Hiding, showing and stopping do not count as completing. NextStep does, even with loops still
  // to go.
  EXPECT_EQ(completed, 0);
  hint.Play();
  hint.NextStep();
  EXPECT_EQ(completed, 1);
}

// An empty mission does not end by itself, so PlayMissions decides when each one is over.
struct Chore : MissionBase {
  void Mission() override {}
};

// Ends every mission as it comes, and gives their numbers.
std::string PlayMissions(std::string_view loop, std::optional<size_t> hardExitAt = {}) {
  // The controller is loaded inactive so that its sequence can be filled before Activate starts
  // it.
  LoadTestScene(fmt::format("- {{node: Missions, MissionControllerLooped: {{{}}}, active: false}}", loop));
  const auto controller = World::Find<MissionControllerLooped>(Inactive::Include);
  for (const char* name : {"0", "1", "2", "3", "4"})
    controller->missionSequence.push_back(Node::Create(name)->Add<Chore>());
  controller->GetNode()->Activate();
  RunFrames();
  std::string played;
  // Find passes over inactive nodes, so it gives the mission now running, and the loop ends when
  // the controller starts no other.
  while (const Ref<Chore> chore = World::Find<Chore>()) {
    played += chore->GetNode()->Name();
    // An empty hardExitAt equals no size, so without it every mission is ended normally. With 2
    // the hard exit comes during the second mission, and the sequence jumps to the one after the
    // loop: "014".
    played.size() == hardExitAt ? controller->HardExitFromLoop() : chore->End();
  }
  return played;
}

TEST(Missions, LoopAndNeverRunPastTheEnd) {
  EXPECT_EQ(PlayMissions("loopsCount: 0"), "01234");
  // Missions 1 to 3 run twice between 0 and 4.
  EXPECT_EQ(PlayMissions("loopEnterIndex: 1, loopExitIndex: 3, loopsCount: 2"), "01231234");
  EXPECT_EQ(PlayMissions("loopEnterIndex: 1, loopExitIndex: 3, loopsCount: 2", 2), "014");
  // A loop exit past the last index, 4, means no loop at all.
  EXPECT_EQ(PlayMissions("loopEnterIndex: 1, loopExitIndex: 9, loopsCount: 2"), "01234");
}

}  // namespace
