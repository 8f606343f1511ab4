/*
 * Plays small scenes for a few seconds of game time and checks how solids fall, bounce, stop and
 * answer rays. Each test fetches its parts with The() and reads them after RunSeconds. A second
 * half starts from wherever the first one left the scene.
 */
#include "engine/physics/solids/solid.h"
#include "support/support.h"

namespace engine {
namespace {

struct Ear : Component, SolidListener {
  void OnSolidCollision(const SolidContact& contact) override {
    heard.push_back(contact.other->GetNode()->Name());
    normal = contact.normal;
  }
  void OnSolidTrigger(Ref<Solid> other) override { heard.push_back("in " + other->GetNode()->Name()); }

  std::vector<std::string> heard;
  Vec3 normal;
};

template <class T = SolidBody>
Ref<T> The() {
  return World::Find<T>();
}

TEST(Solids, ABallFallsThroughATriggerBouncesAndCarriesOnFromWhereItIsPut) {
  LoadTestScene(R"(
- {node: Floor, SolidBox: {size: [9, 2, 9], center: [0, -1, 0], bounciness: 1}}
- {node: Gate, at: [0, 3, 0], SolidBox: {size: [2, 0.5, 2], trigger: true}}
- {node: Ball, at: [0, 5.5, 0], SolidSphere: {bounciness: 0.5}, SolidBody: {}})");
  const Ref<Node> ball = The()->GetNode();
  const Ref<Ear> ear = ball->Add<Ear>();
  RunSeconds(1.5);
  EXPECT_THAT(ear->heard, testing::ElementsAre("in Gate", "Floor"));
  EXPECT_NEAR(ear->normal.y, 1, 0.01);
  // The centre drops 5, from 5.5 to 0.5. Half the speed gives a quarter of the height, so the ball
  // rises to 1.75, too low to enter the gate again.
  EXPECT_NEAR(ball->Position().y, 0.5 + 5 * 0.25, 0.1);

  ball->SetPosition(Vec3(3, 8, 2));
  The()->Halt();
  The()->gravity_scale = 0;
  The()->AddForce({0, 0, 100});
  RunSeconds(1);
  EXPECT_LT(glm::distance(ball->Position(), Vec3(3, 8, 4)), 0.05);
}

TEST(Solids, AFastContinuousBallPassesAThinWallOnlyWithItsSolidOff) {
  LoadTestScene(R"(
- {node: Wall, at: [0, 0, 10.7], SolidBox: {size: [9, 9, 0.05]}}
- {node: Ball, SolidSphere: {radius: 0.2}, SolidBody: {continuous: true, gravity_scale: 0, velocity: [0, 0, 250]}})");
  // Even at a hundred steps a second, each step would cover 2.5, fifty times the wall's thickness.
  RunSeconds(0.5);
  EXPECT_LT(The()->GetNode()->Position().z, 10.7);

  The<SolidSphere>()->SetEnabled(false);
  The()->velocity = {0, 0, 10};
  RunSeconds(1);
  EXPECT_GT(The()->GetNode()->Position().z, 11);
}

TEST(Solids, AHullStandsAndAShortRayFromItsFootFindsOnlyTheFloor) {
  LoadTestScene(R"(
- {node: Floor, SolidBox: {size: [9, 2, 90], center: [0, -1, 0]}}
- node: Cone
  at: [1, 0.2, 30]
  rotation: [-90, 0, 0]
  SolidHull: {profile: [[0.3, -0.01], [0.1, 1.5]], center: [0, 0, 0.5]}
  SolidBody: {})");
  RunSeconds(2);
  const Ref<Node> cone = The()->GetNode();
  // The profile reaches 0.01 below the node, so the standing cone's origin is about 0.01 above the
  // floor, within the ray's 0.02. The hull that the ray starts in must not count.
  const std::optional<SolidHit> hit = Solids::CastRay(cone->Position(), -cone->Forward(), 0.02f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->solid->GetNode()->Name(), "Floor");
  EXPECT_EQ(Solids::CastRay({1, 1, 0}, {0, 0, 1}, 50)->solid, The<SolidHull>());

  The<SolidBox>()->SetEnabled(false);
  EXPECT_FALSE(Solids::CastRay(cone->Position(), -cone->Forward(), 5));
}

}  // namespace
}  // namespace engine
