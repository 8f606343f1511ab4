/*
 * Checks the physics layer through small scenes written as text: queries, triggers, bodies and
 * joints. A test loads a scene, advances it with Steps, and then looks at positions or at the log
 * of contact calls. ContactSpy components write that log into the shared calls list, and TakeCalls
 * empties it, so each look covers only what happened since the last one. Expected values follow
 * from a step of 0.02 seconds and from colliders one unit across by default.
 */
#include "engine/physics/physics.h"

#include "engine/input/finger_relay.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "support/touch.h"

namespace {

using Calls = std::vector<std::string>;

Calls calls;
Calls TakeCalls() { return std::exchange(calls, {}); }

// Logs a call as receiver, event, other, so "Zone enter Toy" means that Zone was told about Toy.
class ContactSpy : public Component, public ContactListener {
 public:
  AUTHORED(ContactSpy, Component);

  void OnTriggerEnter(Ref<Collider> other) override {
    Note("enter", other);
    // Raised after the note, so whatever a handler sets off is logged behind the enter that caused
    // it.
    entered();
  }
  void OnTriggerStay(Ref<Collider> other) override { Note("stay", other); }
  void OnTriggerExit(Ref<Collider> other) override { Note("exit", other); }
  void OnCollisionEnter(const Contact& contact) override {
    Note("bump", contact.other);
    bump = contact;
  }
  void OnCollisionExit(const Contact& contact) override { Note("part", contact.other); }

  Event<> entered;
  Contact bump;

 private:
  void Note(std::string_view what, Ref<Collider> other) {
    calls.push_back(fmt::format("{} {} {}", GetNode()->Name(), what, other->GetNode()->Name()));
  }
};
REGISTER(ContactSpy);

// Each frame lasts exactly one physics step, so count is the number of steps.
void Steps(int count = 1) { RunFrames(count, kPhysicsStep); }
// Inactive nodes are included because tests go on asking about nodes they have just deactivated,
// such as Hand under Shelf.
Ref<Node> N(std::string_view name) { return World::FindNode(name, Inactive::Include); }
Vec2 At(std::string_view name) { return N(name)->Position(); }
Ref<Body> BodyOf(std::string_view name) { return N(name)->Get<Body>(); }
Ref<Collider> ColliderOf(std::string_view name) { return N(name)->Get<Collider>(); }

Calls Names(const std::vector<CastHit>& hits) {
  Calls names;
  for (const CastHit& hit : hits) names.push_back(hit.node->Name());
  return names;
}
// A ray without a direction stays at its start whatever its length, so this names the colliders
// that cover the point.
Calls NamesAt(Vec2 point) { return Names(Physics::CastRay(point, {}, 5)); }

MATCHER_P2(IsNear, point, tolerance, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return glm::distance(arg, point) <= tolerance;
}

TEST(PhysicsQueries, CastsGiveEveryColliderOnceByDistanceThenDepthThenAge) {
  LoadTestScene(R"(
    - {node: Far, at: [6, 0], CircleCollider: {radius: 1}}
    - {node: Zigzag, at: [3, 0], EdgeCollider: {points: [[0, -1], [0, 1], [0, 1], [1, -1]]}}
    - {node: Older, BoxCollider: {trigger: true}}
    - {node: Younger, layer: Toys, CapsuleCollider: {}}
    - {node: Front, at: [0, 0, -1], BoxCollider: {}}
    - {node: Off, at: [2, 0], BoxCollider: {enabled: false}}
    - {node: Above, at: [8, 1.25], BoxCollider: {}})");
  const std::vector<CastHit> hits = Physics::CastRay({0, 0}, {7, 0});
  // The ray starts inside three colliders, all at distance 0: Front wins by depth, then Older by
  // age. Zigzag is crossed at x = 3 and again at 3.5 but is listed once, at the nearer. Above
  // begins at y = 0.75, over the ray.
  ASSERT_EQ(Names(hits), (Calls{"Front", "Older", "Younger", "Zigzag", "Far"}));
  EXPECT_FLOAT_EQ(hits[3].distance, 3);
  EXPECT_THAT(hits[4].point, IsNear(Vec2(5, 0), 1e-4));
  EXPECT_THAT(hits[4].normal, IsNear(Vec2(-1, 0), 1e-4));
  // The line stops at 3.6, just short of Zigzag's second leg at 3.5.
  EXPECT_EQ(Names(Physics::CastLine({9, 0}, {3.6f, 0})), Calls{"Far"});
  EXPECT_EQ(Names(Physics::CastRay({0, 0}, {1, 0}, 0, Layer("Toys"))), Calls{"Younger"});

  const std::vector<CastHit> rolled = Physics::Cast(Convex::Circle({12, 0}, 1), {-1, 0}, 3);
  ASSERT_EQ(Names(rolled), Calls{"Above"});
  // The circle touches the box's lower right corner. Its centre is then sqrt(1 - 0.75 * 0.75) =
  // 0.66 to the right of it, at x = 9.16, after 2.84 of the 3 units.
  EXPECT_THAT(rolled[0].point, IsNear(Vec2(8.5f, 0.75f), 1e-4));
  // The tall box reaches to x = 6.5 and Above starts at 7.5, so the gap is 1; Far overlaps from
  // the start and sorts before it.
  EXPECT_NEAR(Physics::Cast(Convex::Box({6, 0}, {1, 20}, 0), {1, 0}).back().distance, 1, 1e-4);
}

TEST(PhysicsQueries, SeeChangesMadeInTheSameFrame) {
  LoadTestScene(R"(
    - {node: Shelf, at: [200, 0]}
    - node: Doll
      children: [{node: Hand, CircleCollider: {offset: [2, 0], radius: 0}}])");
  const Calls hand{"Hand"};
  // A radius of 0 leaves nothing to hit.
  EXPECT_EQ(NamesAt({2.4f, 0}), Calls{});
  N("Hand")->Get<CircleCollider>()->SetRadius(0.5f);
  EXPECT_EQ(NamesAt({2.4f, 0}), hand);
  N("Doll")->SetAngles({0, 180, 0});
  EXPECT_EQ(NamesAt({2, 0}), Calls{});
  EXPECT_EQ(NamesAt({-2, 0}), hand);
  // The negative scale undoes the mirroring of the half turn: the hand is at 2 * 2 = 4 with radius
  // 1 and covers 3 to 5. The zero depth scale must not flatten it.
  N("Doll")->SetLocalScale(Vec3(-2, 2, 0));
  EXPECT_EQ(NamesAt({4.9f, 0}), hand);
  N("Doll")->SetLocalScale(0.f);
  EXPECT_EQ(NamesAt({0, 0}), Calls{});
  N("Hand")->SetParent(N("Shelf"), Keep::LocalPose);
  EXPECT_EQ(NamesAt({202, 0}), hand);
  N("Shelf")->Deactivate();
  EXPECT_EQ(NamesAt({202, 0}), Calls{});
  // Asking the collider directly has to agree with the cast.
  EXPECT_FALSE(ColliderOf("Hand")->Contains({202, 0}));
}

TEST(PhysicsQueries, ConcavePolygonsKeepTheirHollows) {
  LoadTestScene(R"(
    - node: Cup
      scale: [-1, 1]
      PolygonCollider: {points: [[0, 0], [0, 3], [1, 3], [1, 1], [1, 1], [2, 1], [2, 3], [3, 3], [3, 1], [3, 0]]})");
  const Ref<PolygonCollider> cup = N("Cup")->Get<PolygonCollider>();
  // Samples lie at quarter points, so none falls on the outline, where the answer could go either
  // way. The x is negated because the cup is mirrored.
  for (float x = 0.25f; x < 4; x += 0.5f) {
    for (float y = 0.25f; y < 4; y += 0.5f) {
      EXPECT_EQ(cup->Contains({-x, y}), x < 3 && y < 3 && !(x > 1 && x < 2 && y > 1)) << x << ", " << y;
    }
  }
  // The point is in the hollow, 0.2 from the nearer wall.
  EXPECT_THAT(cup->NearestPoint({-1.2f, 2}), IsNear(Vec2(-1, 2), 1e-4));

  // Outlines that enclose nothing, or cross themselves, must not upset the solver.
  N("Cup")->Add<Body>();
  using Outline = std::vector<Vec2>;
  // In turn a crossing outline, a sliver, a straight line and nothing at all, each stepped once
  // with a body attached.
  for (const Outline& points : {Outline{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, Outline{{0, 0}, {1, 0}, {2, 1e-5f}},
                                Outline{{0, 0}, {1, 1}, {2, 2}}, Outline{}}) {
    cup->SetPoints(points);
    Steps();
  }
  EXPECT_TRUE(cup->Shapes().empty());
  // A body without shapes still falls.
  EXPECT_LT(At("Cup").y, 0);
}

TEST(PhysicsQueries, FingersReachTheColliderUnderThem) {
  LoadTestScene(R"(
    - {node: Eye, at: [0, 0, -10], Camera: {}}
    - {node: Toy, at: [2, 1], CircleCollider: {}, FingerRelay: {}})");
  int clicks = 0;
  N("Toy")->Get<FingerRelay>()->clicked.Add(N("Toy"), [&] { ++clicks; });
  // 0.45 off on both axes is 0.64 from the centre: inside the circle's bounding square but outside
  // its radius of 0.5.
  TapAt(Camera::Main()->WorldToScreen(Vec2(2.45f, 1.45f)));
  EXPECT_EQ(clicks, 0);
  TapAt(Camera::Main()->WorldToScreen(Vec2(2.4f, 1)));
  EXPECT_EQ(clicks, 1);
}

constexpr std::string_view kZoneAndToy = R"(
    - {node: Zone, BoxCollider: {size: [2, 2], trigger: true}, ContactSpy: {}}
    - {node: Toy, at: [1, 0], CircleCollider: {}, ContactSpy: {}})";

TEST(Triggers, FireWithoutBodiesAndExitForEveryReason) {
  const std::pair<std::string_view, void (*)()> partings[] = {
      {"teleport", [] { N("Toy")->SetPosition(Vec2(50, 0)); }},
      {"disabling", [] { ColliderOf("Toy")->SetEnabled(false); }},
      {"deactivation", [] { N("Toy")->Deactivate(); }},
      {"flattening", [] { N("Toy")->SetLocalScale(0.f); }},
      {"no trigger", [] { ColliderOf("Zone")->SetTrigger(false); }},
      {"pair", [] { Physics::SetCollidersMeet(ColliderOf("Toy"), ColliderOf("Zone"), false); }},
      {"layers", [] { Physics::SetLayersMeet("Default", "Default", false); }},
  };
  for (const auto& [reason, part] : partings) {
    LoadTestScene(kZoneAndToy);
    Steps(2);
    // The first step brings the enters and the second the stays, with Zone hearing first each
    // time.
    EXPECT_EQ(TakeCalls(), (Calls{"Zone enter Toy", "Toy enter Zone", "Zone stay Toy", "Toy stay Zone"})) << reason;
    part();
    Steps(2);
    // Exactly one exit for each side, although two steps ran. In the "no trigger" case no bump
    // takes its place, since neither collider has a body.
    EXPECT_EQ(TakeCalls(), (Calls{"Zone exit Toy", "Toy exit Zone"})) << reason;
  }
}

TEST(Triggers, OnlySurvivorsHearOfDestruction) {
  LoadTestScene(kZoneAndToy);
  Steps();
  N("Toy")->Destroy();
  TakeCalls();
  // No time passes in this frame, so the exit must not depend on a physics step.
  RunFrames(1, 0);
  EXPECT_EQ(TakeCalls(), Calls{"Zone exit Toy"});

  LoadTestScene(kZoneAndToy);
  Steps();
  TakeCalls();
  // Both nodes go with the old scene, so nobody is left to be told.
  LoadTestScene("[]");
  EXPECT_EQ(TakeCalls(), Calls{});
}

TEST(Triggers, ALateListenerThatSwitchesItselfOffMeetsOnlyTheFirst) {
  LoadTestScene(R"(
    - {node: Scoop, BoxCollider: {trigger: true}}
    - {node: Lemon, at: [0.9, 0], BoxCollider: {}}
    - {node: Mint, at: [-0.9, 0], BoxCollider: {}})");
  // The overlaps begin while nobody listens; spies added afterwards must still get their enters.
  Steps(2);
  N("Lemon")->Add<ContactSpy>();
  // Scoop overlaps Lemon and Mint by 0.1 each. Switching itself off at Lemon must keep Mint from
  // being reported, while Lemon still gets its enter and both get exits.
  N("Scoop")->Add<ContactSpy>()->entered.Add(N("Scoop"), [] { ColliderOf("Scoop")->SetEnabled(false); });
  Steps(2);
  EXPECT_EQ(TakeCalls(), (Calls{"Scoop enter Lemon", "Lemon enter Scoop", "Scoop exit Lemon", "Lemon exit Scoop"}));
}

TEST(Triggers, ABodyHearsItsChildrenWhichDoNotMeetEachOther) {
  LoadTestScene(R"(
    - node: Doll
      Body: {type: Kinematic, velocity: [50, 0]}
      CapsuleCollider: {}
      ContactSpy: {}
      children: [{node: Foot, at: [0.5, 0], BoxCollider: {trigger: true}}]
    - {node: Ball, at: [2.4, 0], CircleCollider: {}})");
  // The step moves Doll by 50 * 0.02 = 1. Foot then spans 1 to 2 and reaches Ball, which starts at
  // 1.9, while Doll's own capsule ends at 1.5. So the enter comes from the child, and Foot
  // overlapping the capsule of the same body adds none.
  Steps();
  EXPECT_EQ(TakeCalls(), Calls{"Doll enter Ball"});
  BodyOf("Doll")->SetEnabled(false);
  // Comes at once, without a step; the body's colliders leave the queries with it.
  EXPECT_EQ(TakeCalls(), Calls{"Doll exit Ball"});
  EXPECT_EQ(NamesAt(At("Doll")), Calls{});
}

constexpr std::string_view kBallAboveFloor = R"(
    - {node: Floor, at: [0, -0.5], BoxCollider: {size: [40, 1]}, ContactSpy: {}}
    - {node: Ball, at: [0, 2], CircleCollider: {}, Body: {mass: 2}, ContactSpy: {}})";

TEST(Bodies, LandWithNormalsPointingAtEachReceiverAndStayInTouchAsleep) {
  LoadTestScene(kBallAboveFloor);
  Steps(200);
  // One bump each over 200 steps: coming to rest must not end the contact or start it again.
  EXPECT_EQ(TakeCalls(), (Calls{"Floor bump Ball", "Ball bump Floor"}));
  EXPECT_THAT(At("Ball"), IsNear(Vec2(0, 0.5f), 0.02));
  EXPECT_TRUE(BodyOf("Ball")->IsTouching(ColliderOf("Floor")));
  const Contact &ball = N("Ball")->Get<ContactSpy>()->bump, &floor = N("Floor")->Get<ContactSpy>()->bump;
  EXPECT_THAT(ball.points.at(0).normal, IsNear(Vec2(0, 1), 1e-4));
  EXPECT_THAT(floor.points.at(0).normal, IsNear(Vec2(0, -1), 1e-4));
  // The velocity is that of the other collider as seen by the receiver, so Floor sees Ball coming
  // down after a fall of 1.5 units.
  EXPECT_THAT(floor.relative_velocity, IsNear(Vec2(0, -5.3f), 0.3));

  ColliderOf("Floor")->SetFriction(1);
  Steps(2);
  EXPECT_EQ(TakeCalls(), Calls{}) << "fixtures made anew are the same contact";
}

TEST(Bodies, WakeAndFallWhenTheirSupportGoes) {
  const std::pair<std::string_view, void (*)()> removals[] = {
      {"moved", [] { N("Floor")->SetPosition(Vec2(100, 0)); }},
      {"disabled", [] { ColliderOf("Floor")->SetEnabled(false); }},
      {"destroyed", [] { N("Floor")->Destroy(); }},
      {"trigger", [] { ColliderOf("Floor")->SetTrigger(true); }},
      {"pair", [] { Physics::SetCollidersMeet(ColliderOf("Floor"), ColliderOf("Ball"), false); }},
      {"layer", [] { N("Ball")->SetLayer("Ghosts"); }},
  };
  // Set before the loop, so that the "layer" case has only to move Ball into Ghosts.
  Physics::SetLayersMeet("Ghosts", "Default", false);
  for (const auto& [how, remove] : removals) {
    LoadTestScene(kBallAboveFloor);
    Steps(200);
    TakeCalls();
    remove();
    Steps(40);
    // The floor reaches down to -1, so Ball must have fallen past it even where the floor stays in
    // place.
    EXPECT_LT(At("Ball").y, -1) << how;
    // Contains, because other calls such as Floor's own may be logged as well.
    EXPECT_THAT(TakeCalls(), testing::Contains("Ball part Floor")) << how;
  }
}

TEST(Bodies, ForcesLastOneStepAndImpulsesActAtOnce) {
  LoadTestScene("- {node: Ball, Body: {mass: 2, gravity_scale: 0}, CircleCollider: {offset: [1, 0]}}");
  const Ref<Body> ball = BodyOf("Ball");
  ball->AddForce({100, 0});
  Steps(3);
  // 100 / 2 * 0.02 = 1 from the first step; the other two add nothing.
  EXPECT_THAT(ball->velocity, IsNear(Vec2(1, 0), 1e-4));
  ball->AddImpulse({0, 6});
  // 6 / 2 = 3, with no step in between.
  EXPECT_THAT(ball->velocity, IsNear(Vec2(1, 3), 1e-4));

  ball->type = BodyType::Kinematic;
  ball->Halt();
  // A kinematic body ignores impulses; otherwise this one would carry it away from the target of
  // MoveTo, or show up in the velocity checked at the end.
  ball->AddImpulse({9, 9});
  ball->MoveTo({1, 1});
  Steps(5);
  EXPECT_THAT(At("Ball"), IsNear(Vec2(1, 1), 1e-4));
  ball->type = BodyType::Dynamic;
  ball->gravity_scale = 2;
  Steps();
  EXPECT_THAT(ball->velocity, IsNear(Physics::Gravity() * 2.f * kPhysicsStep, 1e-4));
}

TEST(Bodies, TheTransformWinsAndKeepsItsDepthAndMirroring) {
  LoadTestScene(R"(
    - node: Cart
      scale: [-1, 1]
      children:
        - {node: Wheel, at: [0, 0, -3], Body: {gravity_scale: 0, velocity: [1, 0], spin: 90, spin_damping: 0},
           BoxCollider: {}})");
  Steps(25);
  // Moving the parent between steps has to carry the simulated body along: Wheel keeps the 0.5 it
  // has travelled and gains 10 in height.
  N("Cart")->MoveBy(Vec2(0, 10));
  Steps(25);
  EXPECT_THAT(At("Wheel"), IsNear(Vec2(1, 10), 1e-3));
  EXPECT_EQ(N("Wheel")->Position().z, -3);
  EXPECT_THAT(Vec2(N("Wheel")->ToWorld(Vec2(0, 1))), IsNear(Vec2(0, 10), 1e-3)) << "a quarter turn anticlockwise";
  // The mirrored scale turns the local {1, 0} into {-1, 0}, and the quarter turn makes that {0,
  // -1}, which from {1, 10} gives {1, 9}.
  EXPECT_THAT(Vec2(N("Wheel")->ToWorld(Vec2(1, 0))), IsNear(Vec2(1, 9), 1e-3));
}

TEST(Bodies, ADynamicChildIsNotCarriedByItsParentsFall) {
  LoadTestScene("- {node: Stone, Body: {}, children: [{node: Cloud, Body: {gravity_scale: 0}}]}");
  Steps(100);
  EXPECT_LT(At("Stone").y, -10);
  // Cloud has its own dynamic body without gravity, so it stays at the origin while its parent
  // drops.
  EXPECT_THAT(At("Cloud"), IsNear(Vec2(), 1e-3));
}

TEST(Bodies, BounceOffEdgesAndRestOnCapsules) {
  LoadTestScene(R"(
    - {node: Wire, EdgeCollider: {points: [[-9, 0], [-9, 0], [9, 0]]}}
    - {node: Ball, at: [0, 1], Body: {velocity: [0, -60], gravity_scale: 0}, CircleCollider: {bounciness: 0.5},
       ContactSpy: {}}
    - {node: Doll, at: [5, 2], Body: {fixed_rotation: true}, CapsuleCollider: {}})");
  Steps(100);
  // At 60 units a second Ball covers 1.2 a step, enough to carry its centre past the wire, yet it
  // must bounce, and with half its speed.
  EXPECT_NEAR(BodyOf("Ball")->velocity.y, 30, 0.1);
  EXPECT_EQ(TakeCalls(), (Calls{"Ball bump Wire", "Ball part Wire"}));
  EXPECT_THAT(At("Doll"), IsNear(Vec2(5, 1), 0.02));
}

// A capsule pressed against two thick walls that meet flush, or nearly so, slides on over their seam either way.
TEST(Bodies, SlideOverTheSeamOfTwoThickEdges) {
  struct Case {
    float way, rise;  // of the second wall
  };
  // Both directions over a flush seam, then a step up and a step down of 0.02.
  for (const Case& c : {Case{1, 0}, Case{-1, 0}, Case{1, 0.02f}, Case{1, -0.02f}}) {
    SCOPED_TRACE(fmt::format("way {} rise {}", c.way, c.rise));
    LoadTestScene(R"(
      - {node: Near, at: [-16, 0], EdgeCollider: {points: [[0, 0], [16, 0]], radius: 0.5, friction: 0}}
      - {node: Far, EdgeCollider: {points: [[0, 0], [16, 0]], radius: 0.5, friction: 0}}
      - node: Racer
        Body: {gravity_scale: 0, fixed_rotation: true, continuous: true}
        CapsuleCollider: {size: [2.16, 1.18], friction: 0})");
    N("Far")->SetPosition({0, c.rise, 0});
    // 0.5 of wall and 0.59 of capsule make 1.09, so Racer starts resting on the wall, or just
    // above it when the second one is higher.
    N("Racer")->SetPosition({-5 * c.way, 1.09f + std::max(0.f, c.rise), 0});
    for (int step = 0; step < 100; ++step) {
      // Set anew before each step to keep Racer pressed down and moving; 100 steps at 5 a second
      // cover 10 units, so an unhindered run ends near 5.
      BodyOf("Racer")->velocity = {5 * c.way, -3};
      Steps();
    }
    EXPECT_GT(At("Racer").x * c.way, 4);
  }
}

TEST(Joints, ARopeHangsFollowsItsHookAndFallsWhenCut) {
  LoadTestScene(R"(
    - {node: Hook, Body: {type: Kinematic}}
    - {node: Upper, at: [1, 0], Body: {damping: 3}, CircleCollider: {}, HingeJoint: {connected: ../Hook, anchor: [-1, 0]}}
    - {node: Lower, at: [2, 0], Body: {damping: 3}, CircleCollider: {}, HingeJoint: {anchor: [-1, 0]}})");
  N("Lower")->Get<Joint>()->connected = BodyOf("Upper");
  Steps(500);
  // Two links of length 1 hang straight below the hook once the damping has settled them.
  EXPECT_THAT(At("Lower"), IsNear(Vec2(0, -2), 0.05));
  N("Hook")->MoveBy(Vec2(3, 0));
  Steps(500);
  EXPECT_THAT(At("Lower"), IsNear(Vec2(3, -2), 0.05));
  N("Lower")->Get<Joint>()->DestroyComponent();
  Steps(100);
  EXPECT_LT(At("Lower").y, -5);
  N("Hook")->Destroy();
  Steps(100);
  EXPECT_LT(At("Upper").y, -4) << "it must not hang on to where the hook was";
}

TEST(Joints, SpringsAndLimitsHold) {
  LoadTestScene(R"(
    - {node: Flap, Body: {}, BoxCollider: {}, HingeJoint: {spring: {stiffness: 10, damping: 3, target: 70}}}
    - {node: Lid, at: [5, 0], Body: {}, BoxCollider: {}, HingeJoint: {anchor: [-1, 0], limits: [-30, 0]}}
    - {node: Bob, at: [9, -1], Body: {mass: 3}, SpringJoint: {connected_anchor: [9, 0], length: 2, damping: 1}})");
  Steps(300);
  EXPECT_NEAR(N("Flap")->Angle(), 70, 1);
  // The hinge is at Lid's left, so gravity turns it clockwise to the limit of -30, which Angle
  // reports as 330.
  EXPECT_NEAR(N("Lid")->Angle(), 330, 2.5);
  // At one swing a second a spring sags by gravity / (2 * pi)^2, whatever the mass, so Bob rests
  // about 0.25 below the length of 2.
  EXPECT_NEAR(At("Bob").y, -2 + Physics::Gravity().y / (4 * kPi * kPi), 0.02);
}

// A finger holds the bob still and lets go of it, again and again, right where the spring pulls it.
TEST(Joints, ASpringOfNoLengthLetsItsBobBeHeldAndLetGo) {
  LoadTestScene(R"(
    - {node: Bob, Body: {gravity_scale: 0, damping: 0.6, mass: 0.2}, SpringJoint: {connected_anchor: [0, 0], length: 0, frequency: 6, damping: 1}})");
  const Ref<Body> bob = BodyOf("Bob");
  // At {0, 0} the spring has no length and so no direction. It is held there at the start and
  // again after being pulled away.
  for (const Vec2& held : {Vec2(0, 0), Vec2(0.3f, 0.1f), Vec2(0, 0), Vec2(-0.5f, 0)}) {
    bob->type = BodyType::Kinematic;
    N("Bob")->SetPosition(Vec3(held, 0));
    Steps(5);
    bob->type = BodyType::Dynamic;
    Steps(5);
  }
  Steps(300);
  // Also fails if a position became NaN, since no comparison with NaN holds.
  EXPECT_THAT(At("Bob"), IsNear(Vec2(0, 0), 0.05));
}

}  // namespace
