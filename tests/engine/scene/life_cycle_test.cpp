/*
 * Pins down the order in which components and scenes come to life, run and go, using Probe
 * components that log each hook as "name.hook". A test loads a scene or makes probes, runs frames
 * of a chosen length, and compares the log that TakeCalls hands over and empties. Functions put
 * into a probe's "on" table run inside the named hook, which lets tests create, destroy or fail in
 * the middle of a frame. Calls left in the log would show up in the next comparison, so tests take
 * them before the part they measure.
 */
#include "engine/probe.h"

namespace probes {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LifeCycle, ASceneIsCreatedInFileOrderBeforeAnyFirstFrame) {
  // Off is disabled and so is created without being enabled; Asleep sits on an inactive node and
  // is not even created.
  LoadTestScene(R"(
- {node: A, Probe: {}, children: [{node: Off, Probe: {enabled: false}}, {node: Asleep, active: false, Probe: {}}]}
- {node: B, Probe: {}})");
  EXPECT_THAT(TakeCalls(), ElementsAre("A.created", "A.enabled", "Off.created", "B.created", "B.enabled"));
  // A frame exactly one physics step long gives one step call. Each hook runs through both probes
  // before the next hook begins.
  RunFrames(1, kPhysicsStep);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A.first", "B.first", "A.step", "B.step", "A.frame", "B.frame", "A.late", "B.late"));
}

TEST(LifeCycle, WhatIsMadeMidFrameHasItsFirstFrameBeforeAnyOtherHook) {
  const Ref<Probe> maker = NewProbe("A");
  maker->on["frame"] = [] { NewProbe("B"); };
  TakeCalls();
  // A millisecond is too short for a physics step, so no step call mixes into the order. B is born
  // in A's frame hook: it misses that hook itself but still has its first before the late round.
  RunFrames(1, 0.001);
  EXPECT_THAT(TakeCalls(), ElementsAre("A.first", "A.frame", "B.created", "B.enabled", "B.first", "A.late", "B.late"));
}

TEST(LifeCycle, AtTimeScaleZeroFramesRunWithoutTimeOrPhysics) {
  const Ref<Probe> probe = NewProbe();
  // Inside a step, Delta is the fixed physics step, not the 0.03 of the frame around it.
  probe->on["step"] = [] { EXPECT_EQ(Clock::Delta(), kPhysicsStep); };
  RunFrames(1, 0.03);
  Clock::SetScale(0);
  TakeCalls();
  RunFrames(1, 0.1);
  EXPECT_THAT(TakeCalls(), ElementsAre("P.frame", "P.late"));
  EXPECT_EQ(Clock::Delta(), 0);
  // At scale 0 the real clock ran on by 0.1 while game time stood still; the frame before moved
  // both alike.
  EXPECT_NEAR(Clock::RealNow() - Clock::Now(), 0.1, 1e-9);
}

TEST(LifeCycle, AComponentMayDeactivateOrDestroyItselfInAnyHook) {
  for (const char* hook : {"enabled", "first", "step", "frame", "late", "disabled", "destroyed"}) {
    const Ref<Probe> probe = NewProbe();
    // The probe is switched off while its hook is installed, so that switching it on again fires
    // the "enabled" case too.
    probe->SetEnabled(false);
    // Three ways of ending the probe are asked for at once, yet it must be destroyed once, with a
    // disabled for every enabled.
    probe->on[hook] = [probe] {
      probe->GetNode()->Deactivate();
      probe->GetNode()->Destroy();
      probe->DestroyComponent();
    };
    probe->SetEnabled(true);
    RunFrames(2, kPhysicsStep);
    // Nothing in the two frames sets off the "disabled" and "destroyed" hooks, so those probes are
    // still alive here and are destroyed from outside.
    if (probe) probe->GetNode()->Destroy();
    RunFrames();
    EXPECT_FALSE(probe) << hook;
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_EQ(std::ranges::count(calls, "P.destroyed"), 1) << hook;
    EXPECT_EQ(std::ranges::count(calls, "P.disabled"), std::ranges::count(calls, "P.enabled")) << hook;
  }
}

TEST(LifeCycle, DestructionWaitsForTheEndOfTheFrameOrItsDelay) {
  const Ref<Probe> soon = NewProbe(), later = NewProbe();
  soon->GetNode()->Destroy();
  later->GetNode()->DestroyAfter(0.5f);
  EXPECT_TRUE(soon);
  // The half second runs out in the thirtieth frame: after 29 the delayed node is still there, and
  // one more frame ends it.
  RunFrames(29);
  EXPECT_FALSE(soon);
  EXPECT_THROW(soon->Ring(), std::logic_error);
  EXPECT_TRUE(later);
  RunFrames(1);
  EXPECT_FALSE(later);
  NewProbe();  // takes over a slot
  // Old references must stay empty and not come to life again for the slot's new owner.
  EXPECT_FALSE(soon || later);
}

TEST(LifeCycle, AFailingHookIsLoggedWithClassAndPathAndTheRestRuns) {
  LoadTestScene("[{node: Room, children: [{node: A, Probe: {}}, {node: B, Probe: {}}]}]");
  // The scene gives A no "other", so Ring goes through an empty reference and throws inside the
  // hook.
  At("A")->on["frame"] = [] { At("A")->other->Ring(); };
  ExpectError("probes::Probe on 'Room/A' failed in OnFrame: used an empty reference to probes::Probe");
  RunFrames();
  EXPECT_THAT(TakeCalls(), testing::Contains("B.frame"));
}

TEST(SceneLoading, HoldsAtReadyThenDestroysActivatesAndCreatesInThatOrder) {
  Catalog::Add({"scene", "Next", Data::FromYaml("[{node: New, Probe: {}}]")});
  LoadTestScene("[{node: A, Probe: {}}, {node: B, Probe: {other: ../A}}, {node: Kept, Probe: {}}]");
  const Ref<Probe> kept = At("Kept"), second = At("B");
  kept->GetNode()->Persist();
  // Kept outlives the change of scene, and being disabled it adds no frame calls to the order
  // compared below.
  kept->SetEnabled(false);
  // B rings A after A's own destroyed hook has run. That "A.ring" is logged shows that references
  // still hold until the whole old scene has had its hooks.
  second->on["destroyed"] = [second] { second->other->Ring(); };
  World::active_scene_changed.Add(
      kept, [kept](const std::string& from, const std::string& to) { kept->Note(from + '>' + to); });

  EXPECT_FALSE(World::Load("Nowhere"));
  const auto load = World::Load("Next");
  // While held, the load stops at kReady however many frames pass; once let go, a single frame
  // does the entire change.
  load->held = true;
  RunFrames(5);
  EXPECT_EQ(load->Progress(), SceneLoad::kReady);
  TakeCalls();
  load->held = false;
  RunFrames(1, 0.001);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A.disabled", "B.disabled", "A.destroyed", "B.destroyed", "A.ring", "Kept.Test>Next",
                          "New.created", "New.enabled", "New.first", "New.frame", "New.late"));
  EXPECT_TRUE(load->IsDone() && kept);
}

TEST(SceneLoading, AdditiveAndEmptyScenesComeAndGo) {
  Catalog::Add({"scene", "Extra", Data::FromYaml("[{node: Guest, Probe: {}}]")});
  LoadTestScene("[{node: Host, Probe: {}}]");
  World::Load("Extra", LoadMode::Additive);
  RunFrames(2);
  EXPECT_EQ(World::FindAll<Probe>().size(), 2u);
  EXPECT_EQ(World::ActiveScene(), "Test");
  World::AddEmptyScene("Empty");
  World::SetActiveScene("Empty");
  World::Unload("Test");
  World::Unload("Extra");
  RunFrames(4);
  EXPECT_THAT(World::LoadedScenes(), ElementsAre("Empty"));
  // New nodes go to the active scene, which is why "Empty" is made active before "Test" is
  // unloaded.
  EXPECT_EQ(Node::Create("Late")->SceneName(), "Empty");
}

TEST(Templates, ACopyWakesInsideTheCallWithItsReferencesAndBindingsRemapped) {
  // The two bindings differ: the one to Clapper passes on the raised value, the one to bell itself
  // passes a fixed 3. Raising 9 on the copy therefore gives its Clapper 9 and the copy 3.
  AddTemplates(R"(
bell:
  Probe: {number: 7, other: ./Clapper, rang: [./Clapper.SetNumber, {call: SetNumber, with: 3}]}
  children: [{node: Clapper, Probe: {other: bell}}]
sleeper: {active: false, Probe: {}})");
  const Ref<Probe> original = FindTemplate<Probe>("bell");
  MakeCopy(FindTemplate("sleeper"));
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(FindTemplate("no such thing"));

  const Ref<Probe> copy = MakeCopyAt(original, {1, 2, 0});
  EXPECT_THAT(TakeCalls(), ElementsAre("bell.created", "bell.enabled", "Clapper.created", "Clapper.enabled"));
  EXPECT_EQ(copy->other->GetNode()->Position(), Vec3(1, 2, 0));
  copy->rang.Raise(9);
  EXPECT_EQ(copy->other->number, 9);
  EXPECT_EQ(copy->number, 3);
  // The original keeps 7 + 0; a binding still aimed at the template would have changed this sum.
  EXPECT_EQ(original->number + original->other->number, 7);
}

TEST(Transforms, ZeroAndNegativeScalesSurviveInversesAndReparenting) {
  for (const Vec3& scale : {Vec3(2, 2, 0), Vec3(-1, 1, 1), Vec3(-2, -2, 0), Vec3(0, 0, 0)}) {
    const Ref<Node> parent = Node::Create("Parent"), child = Node::Create("Child");
    parent->SetPosition(Vec2(3, 1));
    parent->SetAngle(30);
    parent->SetLocalScale(scale);
    child->SetPosition(Vec2(5, 5));
    child->SetAngle(45);
    const Vec2 tip = child->ToWorld(Vec2(1, 0));
    child->SetParent(parent);
    // A NaN or infinity in any part carries through into the sum, so one check covers every
    // inverse.
    const Vec3 all = child->LocalPosition() + child->LocalScale() + child->Angles() + child->ToLocal(Vec2(1, 1));
    EXPECT_TRUE(std::isfinite(all.x + all.y + all.z));
    // Taking a parent keeps the world pose, so the tip stays put. With x and y scaled to 0 there
    // is no way back, and finite numbers are all that is asked.
    if (scale.x != 0) EXPECT_LT(glm::distance(Vec2(child->ToWorld(Vec2(1, 0))), tip), 1e-4f) << scale.x;
  }
}

TEST(Transforms, AnglesTurnAboutZThenXThenYAndReadBackFrom0To360) {
  const Ref<Node> node = Node::Create("N");
  node->SetAngles({0, 180, -90});
  EXPECT_EQ(node->Angles(), Vec3(0, 180, 270));
  // Right goes from x to y about Z, from y to z about X, and from z back to x about Y; another
  // order would end elsewhere.
  node->SetAngles({90, 90, 90});
  EXPECT_LT(glm::distance(node->Right(), Vec3(1, 0, 0)), 1e-5f);
  node->SetAngles({-20, 200, 30});
  EXPECT_LT(glm::distance(node->Angles(), Vec3(340, 200, 30)), 1e-3f);
}

}  // namespace
}  // namespace probes
