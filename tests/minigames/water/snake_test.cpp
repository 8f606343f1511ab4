/*
 * Starts a duel against the bot in the full snake scene and then works on the bot directly.
 * StartADuel gets past the menu, waits for the bot and stops both swimmers, so that nothing but
 * the test changes the tail or ends the round.
 */
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "framework/scenes/character_transfer_info.h"
#include "minigames/water/snake/snake_game_controller.h"
#include "support/support.h"

namespace VuvuZedu::Snake {
namespace {

// Plays until the bot is in the pool, and holds both swimmers still.
Ref<Opponent> StartADuel() {
  Settings::SetInt("SnakeTutorial", 1);
  World::LoadNow("Snake");
  RunFrames(2);
  World::FindNode("Modes/Duel")->Get<Button>()->clicked();
  // Looks after each frame and gives up after 900. The result can therefore be null, which the
  // callers assert against first.
  for (int frame = 0; frame < 900 && !World::Find<Opponent>(); ++frame) RunFrames();
  World::Find<PlayersSpawnerHandler>()->StopSnakes();
  return World::Find<Opponent>();
}

TEST(SnakeDuel, TheUsualRivalDoesNotMeetHerTwin) {
  // Must be set before the duel starts, as the rival is chosen against it.
  CharacterTransferInfo::Character = Character::Marina;
  const Ref<Opponent> bot = StartADuel();
  ASSERT_TRUE(bot);
  EXPECT_NE(bot->Character, Character::Marina);
  bot->Hide();
  RunSeconds(4);
  EXPECT_THAT(Settings::GetText("Snake_PlayWithBot_Score"), testing::HasSubstr("Marina"));
}

TEST(SnakeDuel, LifebuoysMayJoinATailWhileItPulsesAndWhileItFloatsApart) {
  const Ref<Opponent> bot = StartADuel();
  ASSERT_TRUE(bot);
  // Without her collider she picks up nothing by herself, so the score depends on the calls below
  // alone.
  bot->ActivateCollider(false);
  const std::vector<Ref<Lifebuoy>> lifebuoys = World::FindAll<Lifebuoy>();
  const auto pick = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      lifebuoys.at(i)->Selected(bot->Character);
      bot->AddObjectToTail(lifebuoys[i]);
      // A few frames between two picks make the joins overlap, so that new ones arrive while the
      // tail still pulses.
      RunFrames(3);
    }
  };
  pick(0, 15);
  RunSeconds(4);
  EXPECT_EQ(bot->Scores(), 16);

  pick(15, 18);
  RunSeconds(1.7);  // the first of these is about to join
  bot->Hide();
  RunSeconds(1.5);
  EXPECT_FALSE(bot->GetNode()->IsActive());
  // Sixteen are the fifteen that had joined and the one that was just about to when she was
  // hidden.
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(lifebuoys[i]->IsActive) << i;
}

}  // namespace
}  // namespace VuvuZedu::Snake
