// What she hears as she goes about: the volume switches, and the loops of a club, which end with it.
#include "support/club_visitor.h"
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

const std::map<std::string, engine::Data> kPastTheLessons = {{"MapTutorial", 1},
                                                             {"SportClub_tutorial", 1},
                                                             {"SpotClubLocationTutorial", 1},
                                                             {"WaterClubLocationTutorial", 1},
                                                             {"Characters_first_time_creatorSportClubLocation", 1},
                                                             {"Characters_first_time_creatorWaterClubLocation", 1}};

class ClubSounds : public testing::TestWithParam<std::string> {};

// Whatever answers a tap in a club says so: she hears every switch, screen and door she touches.
TEST_P(ClubSounds, EveryThingThatAnswersATapMakesASound) {
  ClubVisitor child({.scene = GetParam(), .settings = kPastTheLessons});
  child.Wait(1);
  for (const SeenNode& thing : child.FindAll("StationaryActivity")) {
    child.LookAt(thing.world.x);
    const SeenNode now = child.LookAgain(thing);
    if (!now.visible || now.screen.y < 0 || now.screen.y > 720) continue;
    // The boutique's capsules beside the middle one lie behind its glass: the arrows bring them.
    if (now.path.ends_with("shop_ball") && std::abs(now.world.x - child.Find("CoverRail/Cover").world.x) > 0.5f)
      continue;
    child.ForgetEvents();
    child.Tap(now);
    child.Wait(0.4);
    EXPECT_FALSE(child.EventNames("sound").empty()) << thing.path;
    child.Wait(1);
  }
}

// And whatever she can pick up says so as it comes up on her finger.
TEST_P(ClubSounds, EveryThingThatIsPickedUpMakesASound) {
  ClubVisitor child({.scene = GetParam(), .settings = kPastTheLessons});
  child.Wait(1);
  int heard = 0;
  for (const SeenNode& thing : child.FindAll("MovableActivity")) {
    if (std::ranges::count(thing.components, "Location::PersonageActivity") > 0) continue;
    child.LookAt(thing.world.x);
    const SeenNode now = child.LookAgain(thing);
    if (!now.visible || now.screen.y < 100 || now.screen.y > 600 || now.screen.x < 150 || now.screen.x > 1130) continue;
    child.ForgetEvents();
    child.Press(now.screen);
    child.MoveTo(now.screen - engine::Vec2(0, 40), 0.2);
    const bool lifted = child.LookAgain(thing).path.find('/') == std::string::npos;
    child.MoveTo(now.screen, 0.2);
    child.Lift();
    child.Wait(0.3);
    if (!lifted) continue;
    EXPECT_FALSE(child.EventNames("sound").empty()) << thing.path;
    ++heard;
    child.Wait(1);
  }
  EXPECT_GT(heard, 20);
}

// A doll set on a place says so too, as she sits down, looks in the mirror, lies on the cushion, steps onto the mat
// that leads into a game or swings on the rings.
TEST(PlaceSounds, EveryPlaceADollIsSetOnMakesASound) {
  ClubVisitor child(
      {.scene = "SportClubLocation",
       .settings = PastTheSportLessons({{"LocationOnSceneMastersSkins_SPORT_CLUB", R"({"Masters":["Tess"]})"}})});
  const std::string doll = child.Doll(0);
  for (const char* place : {"Lobby/Mirror", "Lobby/LeftChair", "Lobby/RightChair", "Lobby/Cushion",
                            "EntryPointController:nextCabinet=GYMNASTICS", "Gym/TwoRings", "Gym/OneRing"}) {
    child.ForgetEvents();
    child.Bring(doll, place);
    child.Wait(0.5);
    std::vector<std::string> heard = child.EventNames("sound");
    std::erase(heard, "SFX_take_ZUM");  // as she is picked up
    EXPECT_FALSE(heard.empty()) << place;
    child.Snatch(doll);
    child.Wait(1);
  }
}

INSTANTIATE_TEST_SUITE_P(TheClubs, ClubSounds,
                         testing::Values("SportClubLocation", "WaterClubLocation", "DrawClubLocation"));

}  // namespace
