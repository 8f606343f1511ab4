/*
 * Waits for the player's turn by its sound, stops the arrow and lets the ball go with taps, and
 * repeats until `Double/Button` shows.
 */
#include "support/bowler.h"

constexpr engine::Vec2 kOnTheLane{640, 500};

void BowlAGame(Player& player, float x) {
  // Uses up the arrow's sound; a folded sheet 0.2 seconds later means that the turn is not hers.
  const auto arrow_is_hers = [&] {
    if (!player.Happened("sound", "SFX_bowling_arrow")) return false;
    player.ForgetEvents();
    player.Wait(0.2);
    return !player.Sees("PlayerSheet/Folded");
  };
  for (;;) {
    player.WaitFor("her turn or the end", [&] { return player.Sees("Double/Button") || arrow_is_hers(); });
    if (player.Sees("Double/Button")) return;
    while (std::abs(player.Find("Game/Arrow").world.x - x) > 0.1f) player.Wait(1.0 / 30);
    player.Tap(kOnTheLane);
    player.Wait(0.5);
    player.Tap(kOnTheLane);
    player.Tap(kOnTheLane);  // one too many
  }
}
