/*
 * Plays the stacking game by tapping whenever a pillow is level with the doll, then checks sounds,
 * stored settings and the win panel. PlayUpTo does the jumping by polling the scene until a score
 * is reached; Drawn judges a screenshot, for what the scene's nodes alone cannot tell.
 */
#include <fstream>

#include "engine/render/texture.h"
#include "support/player.h"
#include "support/test_folder.h"

namespace {

const engine::Vec2 kAnywhere{900, 500};

int ScoreOf(Player& player) { return player.Find("ScoreView")["_score"].Int(); }

// How much of the screen round a point is not the plain white of a card, from 0 to 1.
float Drawn(Player& player, engine::Vec2 middle, engine::Vec2 reach) {
  const std::filesystem::path file = TestFolder() / "board.png";  // the test's own: runs side by side
  player.Shot(file);
  std::ifstream in(file, std::ios::binary);
  const auto shot = engine::Texture::Decode(std::string{std::istreambuf_iterator<char>(in), {}});
  const engine::Pixel card = engine::Pixel::From(engine::Color::Hex(0xfff4f8));
  int drawn = 0, all = 0;
  // Every third pixel each way: a reach of 120 by 90 gives 80 x 60 = 4800 samples, of which a
  // share of 0.3 is 1440.
  for (int y = int(middle.y - reach.y); y < int(middle.y + reach.y); y += 3) {
    for (int x = int(middle.x - reach.x); x < int(middle.x + reach.x); x += 3, ++all) {
      // Points on the screen count from the top, rows of the texture from the bottom: in a shot
      // 720 high, y 0 is row 719.
      const engine::Pixel seen = engine::Pixel::From(shot->At({x, shot->Height() - 1 - y}));
      // A colour off by 8 in each channel sums to 24 and still passes for the card; 9 in each
      // makes 27 and counts as drawn.
      drawn += std::abs(seen.r - card.r) + std::abs(seen.g - card.g) + std::abs(seen.b - card.b) > 24;
    }
  }
  return float(drawn) / float(all);
}

// Jumps whenever a pillow at her feet comes within reach.
void PlayUpTo(Player& player, int score) {
  player.WaitFor(
      "a tall stack",
      [&] {
        const engine::Vec3 doll = player.Find("Character").world;
        for (const SeenNode& tile : player.FindAll("Tile")) {
          // Sideways the pillow is measured from the middle of the world, not from the doll.
          if (std::abs(tile.world.y - doll.y) < 0.2f && std::abs(tile.world.x) < 3.9f) player.Tap(kAnywhere);
        }
        return ScoreOf(player) >= score;
      },
      150);
}

TEST(StackJump, TeachesTheJumpHandsOutAllBonusesAndPaysForTheDiamonds) {
  Player player({.scene = "StackJump"});
  player.WaitToSee("Finger");
  player.Wait(3);
  EXPECT_FALSE(player.Happened("sound", "SFX_pillow_hit")) << "the first pillow waits";
  player.Tap(kAnywhere);
  EXPECT_EQ(player.Setting("STACK_JUMP_TUTORIAL"), 1);

  PlayUpTo(player, 38);
  for (const char* sound : {"SFX_take_crystal", "SFX_take_heart", "SFX_jet"})
    EXPECT_TRUE(player.Happened("sound", sound)) << sound;
  EXPECT_FALSE(player.Happened("sound", "SFX_pillow_hit"));
  EXPECT_LT(player.FindAll("Tile", true).size(), 30u) << "pillows are used again";

  player.WaitToSee("StackJumpWinPanel");
  EXPECT_EQ(player.Setting("STACK_JUMP_RECORD"), ScoreOf(player));
  // She starts with 100: the game adds 20, and the button below pays the same 20 once more, giving
  // 140.
  EXPECT_EQ(player.Setting("ResourceCount-Diamonds"), 120) << "two diamond bonuses";
  player.Wait(6);
  player.Tap("Double/Button");
  EXPECT_EQ(player.Setting("ResourceCount-Diamonds"), 140);
}

TEST(StackJump, UnpacksTheBowAtTheRecordAndPaysNothingForAShortGame) {
  Player player({.scene = "StackJump", .settings = {{"STACK_JUMP_TUTORIAL", 1}, {"STACK_JUMP_RECORD", 2}}});
  PlayUpTo(player, 2);
  EXPECT_TRUE(player.Happened("sound", "SFX_new_record"));
  player.WaitToSee("StackJumpWinPanel");
  // Grown, before the scores pop up, its board is no blank card.
  player.Wait(0.35);
  EXPECT_GT(Drawn(player, player.PointOf("Result/Board"), {120, 90}), 0.3f);
  player.Wait(4);
  EXPECT_FALSE(player.Sees("Gift"));
  EXPECT_EQ(player.Setting("ResourceCount-Diamonds"), 100);
}

}  // namespace
