/*
 * Runs clip players, ambient motion and particles frame by frame and checks what they leave on
 * their nodes. The clip tests copy one box template whose Lid carries a Probe, and TakeCalls
 * returns and empties the list of calls made on such probes. An expected error is announced with
 * ExpectError before the step that reports it.
 */
#include "engine/animation/ambient.h"
#include "engine/animation/clips/clip_player.h"
#include "engine/content/node_builder.h"
#include "engine/probe.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"

namespace probes {
namespace {

// The template is inactive, so a test can add its handlers to the copy before Activate lets the
// clips run.
Ref<ClipPlayer> NewBox() {
  AddTemplates(R"(
box:
  active: false
  children: [{node: Lid, Probe: {enabled: false}, Sprite: {}}]
  ClipPlayer:
    start: Idle
    clips:
      Idle: {Lid.y: 0, fade: 0.1}
      Open: {ease: Linear, Lid.y: {0: 0, 1: 2}, Lid.Sprite.color.opacity: {0: 1, 1: 0}, Lid.Probe.mood: {0: Calm, 0.5: Wild},
             calls: {0.25: ./Lid.Ring, 1: ./Lid.Ring}, next: Idle}
      Held: {flag: Pressed, Lid.y: -1})");
  return MakeCopy(FindTemplate<ClipPlayer>("box"));
}

TEST(Clips, ATriggerFromTheFrameOfActivationDrivesFieldsAndCallsThenMovesOn) {
  const Ref<ClipPlayer> box = NewBox();
  std::string left;
  box->left.Add(box, [&](const std::string& clip) { left += clip; });
  box->GetNode()->Activate();
  box->Trigger("Open");
  TakeCalls();
  // Three quarters of Open have run: the lid is at 0.75 * 2, its opacity at 1 - 0.75, and the mood
  // has changed at the 0.5 key.
  RunFrames(3, 0.25);
  EXPECT_FLOAT_EQ(At("Lid")->GetNode()->Position().y, 1.5f);
  EXPECT_FLOAT_EQ(At("Lid")->Get<Drawable>()->color.a, 0.25f);
  EXPECT_EQ(At("Lid")->mood, Mood::Wild);
  // Open ends inside this frame, at 1.05 s. The fade to Idle does not count the overshoot, so the
  // next 0.05 s are half of its 0.1 s and the lid is half way from 2 to 0.
  RunFrames(1, 0.3);
  RunFrames(1, 0.05);
  EXPECT_FLOAT_EQ(At("Lid")->GetNode()->Position().y, 1);  // half way through the fade
  EXPECT_THAT(TakeCalls(), testing::ElementsAre("Lid.ring", "Lid.ring"));
  EXPECT_EQ(left, "Open");
  EXPECT_EQ(box->LengthOf("Open"), 1);
}

TEST(Clips, DisablingFreezesDeactivatingResetsAndFlagsHold) {
  const Ref<ClipPlayer> box = NewBox();
  box->GetNode()->Activate();
  box->real_time = true;
  Clock::SetScale(0);
  box->Trigger("Open");
  RunFrames(1, 0.25);
  box->SetEnabled(false);
  // These 2.25 s would outlast the clip, so Progress stays at 0.25 only because a disabled player
  // stands still.
  RunFrames(9, 0.25);
  EXPECT_EQ(box->Progress(), 0.25f);
  box->SetEnabled(true);
  box->GetNode()->Deactivate();
  box->GetNode()->Activate();
  RunFrames();
  EXPECT_EQ(box->Current(), "Idle");
  for (const bool pressed : {true, false}) {
    box->SetFlag("Pressed", pressed);
    RunFrames(3, 0.25);
    EXPECT_EQ(box->Current(), pressed ? "Held" : "Idle");
  }
}

TEST(Clips, AWrongAddressIsFoundByValidation) {
  ExpectError("a.scene.yaml:2: 'Lid.y' is no pose or field");
  NodeBuilder().Check(Data::FromYaml("- node: Box\n  ClipPlayer: {clips: {Open: {Lid.y: 1}}}", "a.scene.yaml"));
}

// The key that switches the node off and the call share the time 1, so the call must still go out
// when the player's own node is already inactive.
TEST(Clips, AClipThatSwitchesItsOwnNodeOffStillMakesItsLastCall) {
  LoadTestScene(R"(
- {node: Bell, Probe: {enabled: false}}
- {node: Count, ClipPlayer: {start: Go, clips: {Go: {active: {0: true, 1: false}, calls: {1: $Bell.Ring}}}}})");
  TakeCalls();
  RunSeconds(1.1);
  EXPECT_THAT(TakeCalls(), testing::ElementsAre("Bell.ring"));
}

TEST(Ambient, DoesNotAddUpOnANodeThatIsBeingMoved) {
  const Ref<Node> buoy = Node::Create("Buoy");
  buoy->Add<Ambient>()->bob = 0.1f;
  for (int frame = 0; frame < 300; ++frame) {
    // The node is moved relative to where it stands, bob included. If each frame's bob stayed in
    // the position, y would leave the 0.1 range, while 300 steps of 0.01 must still bring x to 3.
    buoy->MoveBy(Vec2(0.01f, 0));
    RunFrames();
    ASSERT_LE(std::abs(buoy->Position().y), 0.101f);
  }
  EXPECT_NEAR(buoy->Position().x, 3, 0.001);
}

TEST(Particles, AreCulledOnlyWhenNoneCanFlyIntoView) {
  LoadTestScene(R"(
- {node: Camera, at: [0, 0, -10], Camera: {half_height: 5}}
- {node: Near, at: [0, -6], template: effects/water_jet}
- {node: Far, at: [60, 0], template: effects/water_jet})");
  RunSeconds(1);
  // The view reaches down to y = -5. Near sits one unit below it, but its jet can rise into view.
  EXPECT_TRUE(World::FindNode("Near")->Get<Particles>()->IsSeen());
  EXPECT_FALSE(World::FindNode("Far")->Get<Particles>()->IsSeen());
}

TEST(Particles, PlayAtOnceEndWithTheLastOneAndLeaveTheGamesDiceAlone) {
  const Ref<Particles> burst = MakeCopy(FindTemplate<Particles>("effects/sparkles"));
  Random::Seed(7);
  EXPECT_FALSE(burst->IsPlaying());
  burst->Play();
  EXPECT_TRUE(burst->IsPlaying());
  RunSeconds(0.3);
  burst->Pause();
  RunSeconds(5);
  EXPECT_EQ(burst->Count(), burst->burst);
  burst->Play();
  RunSeconds(1);
  EXPECT_FALSE(burst->IsPlaying());
  // A fresh stream with the same seed gives the same first bits, which shows that the burst drew
  // nothing from the shared generator.
  EXPECT_EQ(Random::Bits(), RandomStream(7).Bits());
}

}  // namespace
}  // namespace probes
