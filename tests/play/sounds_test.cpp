// What she hears as she goes about: the volume switches, and the loops of a club, which end with it.
#include "support/player.h"
#include "support/support.h"

namespace {

double TuneGain(Player& player) {
  for (const HeardSound& sound : player.Sounds()) {
    if (sound.node.starts_with("[MUSIC]") && !sound.paused) return sound.gain;
  }
  return -1;  // none plays
}

double LoudestGain(Player& player) {
  double loudest = 0;
  for (const HeardSound& sound : player.Sounds()) loudest = std::max(loudest, sound.gain);
  return loudest;
}

// The music switch holds for the run; the sound switch silences everything and is remembered.
TEST(Sounds, TheSwitchesSilenceTheMusicAndThenEverything) {
  Player player({.scene = "MainMenu"});
  player.Wait(1);
  const double tune = TuneGain(player);
  ASSERT_GT(tune, 0);
  player.Tap("Menu/Gear");
  player.WaitToSee("Settings/Panel");
  player.Wait(1);  // while it comes in
  player.Tap("Toggles/Music");
  player.Wait(0.5);
  EXPECT_EQ(TuneGain(player), 0);
  player.Tap("Toggles/Music");
  player.Wait(0.5);
  EXPECT_NEAR(TuneGain(player), tune, 1e-4);

  player.Tap("Toggles/Sounds");
  player.Wait(0.5);
  EXPECT_EQ(TuneGain(player), 0);
  player.Tap("Toggles/Music");
  player.Tap("Toggles/Music");  // a click of its own
  player.Wait(0.2);
  EXPECT_EQ(LoudestGain(player), 0);

  player.Restart({.scene = "MainMenu"});
  player.Wait(1);
  EXPECT_EQ(TuneGain(player), 0);
  player.Tap("Menu/Gear");
  player.WaitToSee("Settings/Panel");
  player.Wait(1);  // while it comes in
  player.Tap("Toggles/Sounds");
  player.Wait(0.5);
  EXPECT_NEAR(TuneGain(player), tune, 1e-4);
}

// The steps of the dolls, the fountains: whatever a club loops stops when she leaves it, and the map's tune alone
// plays on.
TEST(Sounds, AClubsLoopsEndWithIt) {
  for (const char* club : {"WaterClubLocation", "SportClubLocation"}) {
    SCOPED_TRACE(club);
    Player player({.scene = club,
                   .settings = {{"MapTutorial", 1},
                                {"SportClub_tutorial", 1},
                                {"SpotClubLocationTutorial", 1},
                                {"WaterClubLocationTutorial", 1}}});
    player.WaitFor("a loop besides the tune", [&] {
      const std::vector<HeardSound> sounds = player.Sounds();
      return std::ranges::any_of(sounds, [](const HeardSound& sound) {
        return sound.loop && sound.node.starts_with("[FX]") && sound.gain > 0;
      });
    });
    player.Tap("Home");
    player.Until("Map");
    player.Wait(1);
    for (const HeardSound& sound : player.Sounds()) {
      EXPECT_TRUE(!sound.loop || sound.name == "Map Tune") << sound.name << " plays on at " << sound.node;
    }
  }
}

}  // namespace
