// The dance club's dance floor and bar, played from the map: the dance battle, the smoke machine and the doors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

// Each test starts on the map, goes into the club through its Dance entry and acts as a child
// would, by taps and drags, then judges the outcome by the sounds, sprite colours and diamonds
// that follow. The battle tests share one path: the sequence is read off the glass while it is
// shown, turned into button names by colour, and then tapped back in order or deliberately missed.
// The other tests cover the entries, a doll on a floor button, the smoke machine's power and the
// staff door.
constexpr char kClub[] = "DanceClubLocation", kDiamonds[] = "ResourceCount-Diamonds";
// The smoke test waits this long plus half a second, 10.5 seconds in all, before it expects the
// smoke to have stopped.
constexpr double kAnswerSeconds = 10;
const std::vector<std::string> kButtons = {"PinkButton", "SunButton",    "MintButton",
                                           "SkyButton",  "VioletButton", "OrangeButton"};

class DanceClubFloor : public testing::Test {
 protected:
  void SetUp() override {
    child.Tap("Clubs/Dance");
    child.Until(kClub);
  }

  // The colour's channels in their stored order; callers compare them exactly, with no tolerance.
  std::vector<float> ColourOf(const std::string& sprite) {
    const SeenNode seen = child.Find("Sprite:path=" + sprite);
    std::vector<float> colour;
    for (const engine::Data& channel : seen["color"].Items()) colour.push_back(channel.Float());
    return colour;
  }
  int64_t Diamonds() { return child.Setting(kDiamonds).Integer(); }
  bool IsAnswering() { return child.Sees("Clock/Time/Arrow"); }

  // Taps the battle's button and watches the screen until the clock runs: the colours it showed, as the buttons
  // that wear them.
  std::vector<std::string> StartAndWatch() {
    child.LookAt("Battle");
    child.Tap("DanceFloor/Start");
    const std::vector<float> white = {1, 1, 1, 1};
    std::vector<std::vector<float>> shown;
    // The glass is sampled before the clock is checked, so a colour still showing on the last look
    // is kept. White counts as blank, and a colour held over many looks is added once: white, A,
    // A, white, B gives A, B.
    child.WaitFor("the clock to run", [&] {
      const std::vector<float> colour = ColourOf("Battle/Glass");
      if (colour != white && (shown.empty() || shown.back() != colour)) shown.push_back(colour);
      return IsAnswering();
    });
    std::vector<std::string> buttons;
    for (const auto& colour : shown) {
      // Buttons are matched by the colour they wear now, so no table of colours is needed here. A
      // colour without a button fails the test but is left out of the list, which is then shorter
      // than what was shown.
      const auto button = std::ranges::find_if(kButtons, [&](const std::string& b) { return ColourOf(b) == colour; });
      EXPECT_NE(button, kButtons.end()) << "a colour that no button wears";
      if (button != kButtons.end()) buttons.push_back(*button);
    }
    return buttons;
  }

  // Built anew for each test, so no diamonds or club state carry over from one to the next.
  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(DanceClubFloor, TheMapsDanceClubOpensItOnTheDanceFloorAndAVoiceWelcomesHer) {
  EXPECT_TRUE(child.Happened("sound", "zumclub_3"));
  child.WaitForEvent("sound", "zumclub_41");
  EXPECT_TRUE(child.Happened("sound", "Dance Club Tune"));
  EXPECT_NEAR(child.Find("Club/Camera").world.x, 0, 9) << "the camera starts on the dance floor";
  // Each entry shows its game and points the way in.
  for (const std::string entry :
       {"DressingEntry", "FilmEntry", "BattleEntry", "RockStarEntry", "DJEntry", "DuoEntry"}) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(child.FindAll(entry + "/Sign").at(0).active);
    // Inactive nodes are searched too, so a hidden arrow is found and fails on its own state.
    EXPECT_TRUE(child.FindAll(entry + "/Arrow", /*inactive_too=*/true).at(0).active);
  }
  EXPECT_EQ(child.Scene(), kClub);
}

// The dressing room is the fitting room: a doll that the game made for her goes in to be dressed.
TEST_F(DanceClubFloor, TheDressingRoomTakesADollOfHerOwn) {
  child.Bring(child.Doll(0), "DressingEntry");
  child.Until("FittingScene");
}

TEST_F(DanceClubFloor, TheColoursThatTheScreenShowedPressedInOrderWinFiveDiamonds) {
  const int64_t before = Diamonds();
  const std::vector<std::string> sequence = StartAndWatch();
  // Stops here unless three colours were read, since tapping a partial sequence would prove
  // nothing.
  ASSERT_EQ(sequence.size(), 3u);
  for (const std::string& button : sequence) child.Tap(button);
  child.WaitForEvent("sound", "SFX_well_splash");
  // Checked as soon as the splash sounds; the five must then arrive within 4 seconds.
  EXPECT_EQ(Diamonds(), before) << "paid before the win panel had grown";
  child.WaitFor("five diamonds", [&] { return Diamonds() == before + 5; }, 4);
  EXPECT_FALSE(IsAnswering());
}

TEST_F(DanceClubFloor, AWrongButtonLosesTheBattle) {
  const int64_t before = Diamonds();
  const std::vector<std::string> sequence = StartAndWatch();
  // The first button that doesn't open the sequence: SunButton if it starts with PinkButton,
  // otherwise PinkButton.
  const auto wrong = std::ranges::find_if(kButtons, [&](const std::string& b) { return b != sequence.front(); });
  child.Tap(*wrong);
  child.WaitForEvent("sound", "SFX_wrong_pair");
  // Leaves time for a late win or payment to show before both are ruled out.
  child.Wait(3);
  EXPECT_FALSE(child.Happened("sound", "SFX_well_splash"));
  EXPECT_EQ(Diamonds(), before);
  // The next game draws its own colours and can still be won.
  for (const std::string& button : StartAndWatch()) child.Tap(button);
  child.WaitForEvent("sound", "SFX_well_splash");
}

TEST_F(DanceClubFloor, ADollDroppedOnAFloorButtonPressesIt) {
  const std::string doll = child.Doll(0);
  child.Bring(doll, "SkyButton");
  child.WaitForEvent("sound", "SFX_piano_C_2_note_click");
  EXPECT_TRUE(child.IsFree(doll));
}

TEST_F(DanceClubFloor, TheSmokeMachineBurnsDownTakesABatteryAndBurnsAgain) {
  // Goes by whether the loop is among the current sounds, whatever its volume.
  const auto smoking = [&] {
    return std::ranges::any_of(child.Sounds(), [](const HeardSound& s) { return s.name == "SFX_smoke_machine_loop"; });
  };
  child.LookAt("SmokeMachine");
  // The lamp's colour at full power, taken before the first burn, is the measure for both the
  // drained and the recharged machine.
  const std::vector<float> full = ColourOf("Lamps/Third");
  child.Tap("SmokeMachine/Switch");
  child.WaitFor("smoke", smoking, 2);
  child.Wait(kAnswerSeconds + 0.5);
  EXPECT_FALSE(smoking());
  EXPECT_NE(ColourOf("Lamps/Third"), full);
  // With no power it takes no tap.
  child.Tap("SmokeMachine/Switch");
  child.Wait(1);
  EXPECT_FALSE(smoking());
  child.Bring("Charger/Battery", "BatterySlot");
  child.WaitForEvent("sound", "SFX_battery_in");
  EXPECT_EQ(ColourOf("Lamps/Third"), full);
  child.Tap("SmokeMachine/Switch");
  child.WaitFor("smoke again", smoking, 2);
  // This time the tap comes while it smokes, and must stop it within 2 seconds, well before the
  // power could run out.
  child.Tap("SmokeMachine/Switch");
  child.WaitFor("the smoke to stop", [&] { return !smoking(); }, 2);
}

TEST_F(DanceClubFloor, TheStaffDoorOpensAtATapAndShutsAtTheNext) {
  child.LookAt("StaffDoor");
  child.Tap("StaffDoor");
  child.WaitForEvent("sound", "SFX_elevator_door_open");
  child.Wait(0.6);
  child.Tap("StaffDoor");
  child.WaitForEvent("sound", "SFX_elevator_door_close");
}

}  // namespace
