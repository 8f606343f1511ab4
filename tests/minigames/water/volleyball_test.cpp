/*
 * Tests the opponent's running and the ball's aim on a bare court with three marked places. The
 * fixture wires the ball, the places and her movement into the game controller, and gravity is off
 * for the ball, so it hangs at its height until something pushes it. Where she ends up shows which
 * place she was sent to.
 */
#include "engine/scene/world.h"
#include "minigames/water/volleyball/ball_controller.h"
#include "support/support.h"

namespace Game::WaterClub::Volleyball::Scripts {
namespace {

// The opponent at x = 5, the ball at x = 0, and three places: Near, Middle and Far.
class VolleyballCourt : public testing::Test {
 protected:
  void SetUp() override {
    LoadTestScene(R"(
- {node: Rival, template: enemy, at: [5, 0]}
- {node: Ball, template: ball, active: true, at: [0, 30], Body: {gravity_scale: 0}}
- {node: Game, BallController: {enemyChanceController: .}, EnemyChanceController: {chances: [1, 0]}}
- {node: Near, at: [1, 30]}
- {node: Middle, at: [2, 30]}
- {node: Far, at: [8.3, 30]})",
                  "minigames/water/volleyball");
    rival = World::FindNode("Rival");
    ball = World::Find<Ball>();
    game = World::Find<BallController>();
    near = World::FindNode("Near"), middle = World::FindNode("Middle"), far = World::FindNode("Far");
    game->Initialize(ball, {near, far}, {near, middle}, rival->Get<EnemyMovementController>());
  }

  // Each of these frames carries her several times as far as her place is wide.
  void ExpectHerToStopAt(Ref<Node> place) {
    // Thirty frames of 0.15 make 4.5 seconds, time to arrive and to settle.
    RunFrames(30, 0.15);
    EXPECT_NEAR(rival->Position().x, place->Position().x, 1.2) << place->Name();
    // The place alone is not enough: a doll running to and fro over it could be near by chance,
    // but she would not be idle.
    EXPECT_EQ(rival->Get<CharacterStateMachine>()->CurrentState(), TypeOf<IdleState>());
  }

  Ref<Node> rival, near, middle, far;
  Ref<Ball> ball;
  Ref<BallController> game;
};

TEST_F(VolleyballCourt, LongFramesNeverCarryHerPastHerPlaceForGood) {
  // In this order she has to stop both when she comes from the right and when she comes from the
  // left.
  for (const Ref<Node>& place : {near, far, middle}) {
    rival->Get<EnemyMovementController>()->SetTargetPoint(place);
    ExpectHerToStopAt(place);
  }
  // Her usual steering must be off before the reset walks her, or both would move her at once.
  rival->Get<InputSystemToMovementCommand>()->PauseAndStopMovement();
  for (const Ref<Node>& place : {far, near}) {
    rival->Get<PositionReset>()->EnableReset(place);
    ExpectHerToStopAt(place);
  }
}

TEST_F(VolleyballCourt, AHitGoesFarEnoughOrElseAsFarAsItCan) {
  // The choice is random, so it is repeated to make a wrong pick likely to show.
  for (int hit = 0; hit < 20; ++hit) {
    // The ball is at x = 0 and the places are 1, 2 and 8.3 away. When Far is missing, the farthest
    // of the rest is taken.
    EXPECT_EQ(game->GetRandomTargetWithCondition({near, far, middle}), far);
    EXPECT_EQ(game->GetRandomTargetWithCondition({middle, near}), middle);
  }
}

TEST_F(VolleyballCourt, APlaceThatNoArcReachesLeavesTheBallAlone) {
  ball->PushTo({1, -30}, 45);
  RunFrames(5);
  // Exact, because with gravity off even a small push would have moved the ball in those five
  // frames.
  EXPECT_EQ(Vec2(ball->GetNode()->Position()), Vec2(0, 30));
}

TEST_F(VolleyballCourt, SheReadsThePlayersHitsByTheTableOfChances) {
  // The chances are 1 and then 0, which send her to Far for the first hit and to Near for the
  // second. Were her own hit counted, it would use up an entry and spoil this order.
  for (const Ref<Node>& guess : {far, near}) {
    ball->Spawn({0, 30});
    ball->Push(VolleyballEntities::Enemy);  // her own hits do not count
    ball->Push(VolleyballEntities::Player);
    ExpectHerToStopAt(guess);
  }
}

}  // namespace
}  // namespace Game::WaterClub::Volleyball::Scripts
