/*
 * Plays animations on a small rig and compares bone positions, shown pictures and the events heard
 * with values worked out by hand. Read builds the skeleton data from the rig and an optional
 * second file; the fixture puts it on a node and collects signals and completions in one list, in
 * the order they arrive. Tests move time either with Advance, on the skeleton alone, or with
 * RunSeconds and RunFrames, which run whole frames. The last test needs no skeleton, since
 * mistakes already throw while the data is read.
 */
#include "engine/animation/skeleton/skeleton.h"

#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/root_motion.h"
#include "support/support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A hundred rig units make one world unit, and a bone's place is given from the skeleton's origin,
// not from its parent: head rests at (0, 2) although it hangs on trunk. A name with * stands for a
// left and a right bone; the numbers are those of the left one, and the right one is mirrored in
// x.
constexpr std::string_view kRig = R"(
bones:
  trunk: {at: [0, 100]}
  head: {on: trunk, at: [0, 200]}
  hand_*: {on: trunk, through: {shoulder_*: [-50, 150], elbow_*: [-50, 100]}, at: [-50, 50], towards: [-1, 0]}
slots: {body: trunk, face: head, held_*: hand_*}
poses:
  reach: hand_l -50 90
skins:
  default: {body: box_grey}
  coat/<colour>: {body: box_<colour>}
  faces: {face: {usual: box_red, blink: box_blue}}
  toys: {held: [box_red, box_blue], pose: head 0 10}
animations:
  rise: {seconds: 1, hold: true, keys: {1 linear: trunk.y 100}, events: {0: start, 0.5: half}}
  lean: {seconds: 1, fade: 1, pose: trunk.x 100}
  nod: {seconds: 1, pose: head.x 30 face=blink}
  reach: {seconds: 1, pose: reach}
  other_reach: {over: ~reach}
  grip: {seconds: 1, pose: reach hand_l.pin 1 trunk.y -20}
  twice: {over: rise 2, waves: {1: trunk.x 10}}
  run: {seconds: 0.5, travel: [-100, 0]}
)";

// Read runs many times in one test, so a picture is added only when the catalog lacks it. The
// addition comes second and can build on the names of the rig.
Asset<SkeletonData> Read(std::string_view addition = "{}") {
  for (const char* name : {"toy/box_red", "toy/box_blue", "toy/box_grey"}) {
    if (!Catalog::Find("picture", name)) Catalog::Add({"picture", name, Data()});
  }
  const Data files[] = {Data::FromYaml(kRig, "toy/toy.skeleton.yaml"), Data::FromYaml(addition, "toy/more.yaml")};
  return std::make_shared<SkeletonData>("toy", files);
}

// The order of the members matters: _toy is made from _node, so _node must be declared first. Both
// handlers write to _heard, which lets a test check how signals and completions interleave.
class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    _toy->SetData(Read());
    _toy->signalled.Add(_toy, [this](const std::string& name) { _heard.push_back(name); });
    _toy->completed.Add(_toy, [this](const TrackHandle& entry) { _heard.push_back(entry->Name() + " done"); });
  }

  void ExpectBone(std::string_view bone, Vec2 expected) {
    const Vec2 at = _toy->BonePlacement(bone)->origin;
    EXPECT_LT(glm::distance(at, expected), 1e-3f) << bone << " is at " << at.x << ", " << at.y;
  }
  std::string Shown(std::string_view slot) {
    const Attachment* attachment = _toy->ShownIn(slot);
    return attachment ? attachment->name : "";
  }

  Ref<Node> _node = Node::Create("Toy");
  Ref<Skeleton> _toy = _node->Add<Skeleton>();
  std::vector<std::string> _heard;
};

TEST_F(SkeletonTest, ALimbBendsToReachItsPointAndMirrors) {
  _toy->Play("reach");
  ExpectBone("hand_l", {-0.5f, 0.9f});
  // Upper and lower arm are 0.5 long each, and the hand is now 0.6 below the shoulder at (-0.5,
  // 1.5). Half of that is 0.3, so the elbow stands sqrt(0.25 - 0.09) = 0.4 aside at height 1.2, on
  // the side that "towards" names.
  ExpectBone("elbow_l", {-0.9f, 1.2f});
  _toy->Play("other_reach");
  ExpectBone("elbow_r", {0.9f, 1.2f});
  ExpectBone("hand_l", {-0.5f, 0.5f});
  _toy->Play("grip");
  // The trunk sinks by 0.2. The pinned left hand keeps its point, while the right one goes down
  // with the trunk from 0.5 to 0.3.
  ExpectBone("hand_l", {-0.5f, 0.9f});
  ExpectBone("hand_r", {0.5f, 0.3f});
}

TEST_F(SkeletonTest, AFlippedSkeletonIsMirroredAboutItsOrigin) {
  _toy->Play("reach");
  _toy->SetFlipX(true);
  ExpectBone("hand_l", {0.5f, 0.9f});
  EXPECT_EQ(_node->LocalScale(), Vec3(1)) << "its node is not turned over";
  _toy->SetFlipX(false);
  ExpectBone("hand_l", {-0.5f, 0.9f});
}

TEST_F(SkeletonTest, BorrowedCyclesAndWavesAddUp) {
  EXPECT_EQ(_toy->Play("twice")->Duration(), 2);
  // The second round of rise is half done: trunk stands at 1 + 0.5, and the wave adds its full -10
  // units in x.
  _toy->Advance(1.5f);
  ExpectBone("trunk", {-0.1f, 1.5f});
}

TEST_F(SkeletonTest, ASinglePlayCompletesOnceAndHolds) {
  const TrackHandle entry = _toy->Play("rise");
  RunSeconds(0.9);
  EXPECT_FALSE(entry->IsOver());
  RunSeconds(2);
  EXPECT_THAT(_heard, ElementsAre("start", "half", "rise done"));
  EXPECT_EQ(_toy->PlayingName(), "rise");
  ExpectBone("trunk", {0, 2});
}

TEST_F(SkeletonTest, ALongFrameSkipsNothingOfALoop) {
  _toy->Play("rise", true)->speed = 2;
  // At double speed 2.2 s of animation pass in one step: two whole rounds and the start of a
  // third, each event in its turn.
  _toy->Advance(1.1f);
  EXPECT_THAT(_heard, ElementsAre("start", "half", "rise done", "start", "half", "rise done", "start"));
}

TEST_F(SkeletonTest, AnInterruptedEntryFadesOutInSilence) {
  const TrackHandle first = _toy->Play("rise");
  _toy->Advance(0.25f);
  _toy->Play("lean", true);
  EXPECT_TRUE(first->IsOver());
  _toy->Advance(0.5f);
  // The old entry runs on while it fades. It has reached 0.75, so y is 1 + 0.75 / 2 = 1.375, and
  // lean has half its weight, so x is 0.5. It has passed its event at 0.5 without a signal, and
  // the next step takes it past its end, again unheard.
  ExpectBone("trunk", {0.5f, 1.375f});
  _toy->Advance(0.4f);
  EXPECT_THAT(_heard, ElementsAre("start"));
}

TEST_F(SkeletonTest, HandlersAndTheQueueSetWhatComesNext) {
  _toy->Play("nod")->completed.Add(_toy, [this] {
    // Reach loops, yet the queued run takes over after one round, so reach reports a single
    // completion.
    _toy->Play("reach", true);
    _toy->Queue("run");
  });
  RunSeconds(3);
  EXPECT_THAT(_heard, ElementsAre("nod done", "reach done", "run done"));
  EXPECT_THAT(Recorded("animation"), ElementsAre("nod", "reach", "run"));
}

// Track 0 moves the trunk by 1 and track 1 adds 0.3 to the head alone. Half way through the fade
// 0.15 of that is left. Playing(1) is already empty when the fade begins, though the pose still
// shows.
TEST_F(SkeletonTest, AHigherTrackChangesOnlyWhatItNamesAndFadesToEmpty) {
  _toy->Play("lean");
  _toy->Play("nod", true, 1);
  _toy->Advance(0.1f);
  ExpectBone("head", {1.3f, 2});
  _toy->FadeOut(1, 1);
  EXPECT_FALSE(_toy->Playing(1));
  _toy->Advance(0.5f);
  ExpectBone("head", {1.15f, 2});
  _toy->Advance(0.6f);
  ExpectBone("head", {1, 2});
}

TEST_F(SkeletonTest, AnUnknownAnimationIsAnErrorThatKeepsThePoseAndHoldsUpNobody) {
  _toy->Play("nod");
  ExpectError("has no animation \"fly\"");
  // The caller gets an entry that is already over rather than nothing, so code that waits for its
  // end goes on at once.
  EXPECT_TRUE(_toy->Play("fly")->IsOver());
  EXPECT_EQ(_toy->PlayingName(), "nod");
}

TEST_F(SkeletonTest, TheLaterSkinWinsAndAMissingOneIsLeftOut) {
  EXPECT_EQ(Shown("body"), "box_grey");
  ExpectError("has no skin \"coat/gold\"");
  // Skins apply in order, so blue covers red. The name "null" is passed over without a message,
  // which leaves one log entry, for gold. A skin may carry a pose too: toys lifts the head by 10
  // units to 2.1.
  _toy->Wear({"coat/red", "null", "coat/gold", "coat/blue", "toys"});
  EXPECT_EQ(Shown("body"), "box_blue");
  EXPECT_EQ(Shown("held_r"), "box_red");
  ExpectBone("head", {0, 2.1f});
  EXPECT_EQ(Recorded("log").size(), 1);
}

TEST_F(SkeletonTest, WhatIsSetByNameSurvivesAnimation) {
  _toy->Wear({"faces", "toys"});
  _toy->Play("nod");
  EXPECT_EQ(Shown("face"), "box_blue");
  // Nod keeps asking for blink, but a picture set by name wins over it on later frames too. An
  // empty name clears the slot, and a refused picture leaves the old one. The second Wear drops
  // these choices, so blink shows again.
  EXPECT_TRUE(_toy->SetAttachment("face", "box_red"));
  EXPECT_TRUE(_toy->SetAttachment("held_l", ""));
  EXPECT_FALSE(_toy->SetAttachment("held_r", "box_grey"));
  _toy->HideSlots("body", "face");
  RunFrames(3);
  EXPECT_THAT((std::array{Shown("body"), Shown("face"), Shown("held_l"), Shown("held_r")}),
              ElementsAre("", "box_red", "", "box_red"));
  _toy->Wear({"faces", "toys"});
  EXPECT_EQ(Shown("face"), "box_blue");
}

TEST_F(SkeletonTest, RootMotionAndFollowersGoTheWayTheSkeletonFaces) {
  _node->SetAngles({0, 180, 0});
  _node->Add<RootMotion>()->scale = {0.5f, 1};
  const Ref<Node> balloon = Node::Create("Balloon", _node);
  balloon->Add<BoneFollower>()->bone = "hand_l";
  _toy->Play("run");
  RunSeconds(1);
  // Run travels -1, the scale halves it, and the half turn about y makes it +0.5. The hand at -0.5
  // is turned to +0.5 as well, which puts the balloon at 1.
  EXPECT_NEAR(_node->Position().x, 0.5f, 1e-3f);
  EXPECT_NEAR(balloon->Position().x, 1, 1e-3f);
  EXPECT_NEAR(balloon->Right().x, -1, 1e-3f);
}

TEST(SkeletonFormatTest, MistakesNameTheirFileAndLine) {
  // Each text has its mistake on its second line, so one check of "toy/more.yaml:2" serves them
  // all. The repeated "rise" must also name the rig file, where that animation already stands.
  const std::pair<std::string, std::string> kCases[] = {
      {"animations:\n  a: {pose: tail 5}", "no pose or bone \"tail\""},
      {"animations:\n  a: {pose: head 1 2 3 4}", "write \"head turn\""},
      {"animations:\n  a: {pose: face=wink}", "no skin has a \"wink\""},
      {"animations:\n  a: {seconds: 1, keys: {2: reach}}", "lies outside"},
      {"animations:\n  a: {over: a}", "made of itself"},
      {"animations:\n  rise: {seconds: 1}", "toy.skeleton.yaml"},
      {"skins:\n  a: {body: box_gold}", "no picture \"box_gold\""},
      {"skins:\n  a_<n>: {body: box_red}", "<n> is neither"},
      {"bones:\n  tail: {on: rump}", "no bone \"rump\""},
  };
  for (const auto& [text, problem] : kCases) {
    EXPECT_THAT([&] { Read(text); }, ::testing::ThrowsMessage<DataError>(
                                         ::testing::AllOf(HasSubstr("toy/more.yaml:2"), HasSubstr(problem))));
  }
}

}  // namespace
