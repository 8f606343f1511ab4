/*
 * Queues several jumps for a racer in the loaded game, ends the race during the first, and checks
 * the score before and after the landing.
 */
#include "engine/scene/world.h"
#include "minigames/sport/hoops/character.h"
#include "support/support.h"

namespace Game::SportClub::Hoops::Scripts {
namespace {

TEST(HoopsRacer, TheEndDropsTheWaitingJumpsAndCountsTheOneUnderWay) {
  World::LoadNow("Hoops");
  RunFrames(2);
  const Ref<Character> racer = World::Find<Character>();
  const Ref<Hoop> hoop = World::Find<HoopsFactory>()->GetCurrentHoop(0);
  // Three jumps are asked for and the score ends at 1, so the two still waiting must be gone.
  for (int press = 0; press < 3; ++press) racer->JumpTo(hoop);
  RunFrames(5);
  racer->ActivateFunAnimation();
  EXPECT_EQ(racer->Score, 0);
  RunSeconds(2.5);
  EXPECT_EQ(racer->Score, 1);
  EXPECT_THAT(Recorded("animation"), testing::Contains("joy_1"));
}

}  // namespace
}  // namespace Game::SportClub::Hoops::Scripts
