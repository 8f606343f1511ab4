// The smoke machine's power, the spotlights' colours and the doors, at exact moments.
#include <gmock/gmock.h>

#include "clubs/dance/lights/doors.h"
#include "clubs/dance/lights/smoke_machine.h"
#include "clubs/dance/lights/spotlights.h"
#include "hub/club_fixture.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {
namespace {

// In seconds. A burn has four steps for three lamps, because the lamps dim one after another by
// halves: after one step the first is half lit, after two it is out and the second is half lit.
constexpr float kStep = 2.5f;  // a quarter of a burn

// Opens the dance floor, for the smoke machine and the ceiling spots, together with the bar. The
// helpers look their objects up by name at each call, and the tests drive them mostly by direct
// calls, timing each change just before and just after it is due.
class BarLights : public Club {
 protected:
  void SetUp() override {
    Open("- include: [/clubs/dance/rooms/dance_floor, /clubs/dance/rooms/bar]");
    RunSeconds(0.2);
  }

  static Ref<SmokeMachineActivity> Switch() { return Named<SmokeMachineActivity>("SmokeMachine/Switch"); }
  static Ref<SmokeMachineIndicatorController> Lamps() { return Named<SmokeMachineIndicatorController>("Lamps"); }
  static Ref<SmokeMashineTaker> Slot() { return Named<SmokeMashineTaker>("BatterySlot"); }
  static Ref<BatteryActivity> Battery() { return Named<BatteryActivity>("Charger/Battery"); }
  // As a tap does it, if the switch takes taps.
  static void TapSwitch() {
    // A direct call to Action would skip the check that a real tap meets, so it is made here;
    // without it a switch with no power left would still be set off.
    if (!Switch()->IsCanUsed()) return;
    Switch()->isActive ? Switch()->BreakAction(nullptr) : Switch()->Action(nullptr);
  }
  static std::vector<std::string> LampColours() {
    std::vector<std::string> colours;
    for (const char* lamp : {"Lamps/First", "Lamps/Second", "Lamps/Third"}) {
      const Color colour = Named<Sprite>(lamp)->color;
      // Mint is read as full and sun as half, by exact match; any other colour counts as out.
      colours.push_back(colour == *Color::Parse("mint") ? "full" : colour == *Color::Parse("sun") ? "half" : "out");
    }
    return colours;
  }
  static bool IsSmoking() { return Named<Particles>("SmokeMachine/Smoke")->IsPlaying(); }
};

TEST_F(BarLights, AWholeBurnTakesTenSecondsAndLeavesTheSwitchDead) {
  TapSwitch();
  EXPECT_TRUE(IsSmoking());
  ASSERT_TRUE(LocationSounds::GetTakerSound(TakerType::SMOKE_MACHINE));
  // The extra 0.1 s carries over to the later waits, so the checks fall at 2.6, 5.1, 9.8 and 10.1
  // s: the switch is still on at 9.8 and off at 10.1.
  RunSeconds(kStep + 0.1f);
  EXPECT_THAT(LampColours(), testing::ElementsAre("half", "full", "full"));
  RunSeconds(kStep);
  EXPECT_THAT(LampColours(), testing::ElementsAre("out", "half", "full"));
  EXPECT_EQ(Lamps()->PowerValue(), 2);
  RunSeconds(2 * kStep - 0.3f);
  EXPECT_TRUE(Switch()->isActive);
  RunSeconds(0.3f);
  EXPECT_THAT(LampColours(), testing::ElementsAre("out", "out", "out"));
  EXPECT_FALSE(Switch()->isActive || IsSmoking());
  EXPECT_FALSE(LocationSounds::GetTakerSound(TakerType::SMOKE_MACHINE));
  EXPECT_FALSE(Switch()->IsCanUsed());
  // This tap must do nothing, as the switch refuses use until the power is filled again.
  TapSwitch();
  EXPECT_FALSE(IsSmoking());
}

TEST_F(BarLights, TheBatterySlotOpensOnlyWhenThePowerIsOutAndFillsIt) {
  // With full power the slot refuses the battery, so a charge cannot be spent for nothing.
  EXPECT_FALSE(Slot()->IsCanUsed(Battery()->GetNode()));
  TapSwitch();
  // The whole burn of 10 s and a little over, to be sure that the last lamp is out.
  RunSeconds(4 * kStep + 0.2f);
  ASSERT_TRUE(Slot()->IsCanUsed(Battery()->GetNode()));
  const Vec2 home = At(Battery());
  // Put at the slot first, so that the check on its home below measures a real way back.
  Battery()->GetNode()->SetPosition(At(Slot()));
  Slot()->SetActivity(Battery());
  EXPECT_EQ(Lamps()->PowerValue(), 3);
  EXPECT_THAT(LampColours(), testing::ElementsAre("full", "full", "full"));
  // The battery gives its charge at once and does not stay in the slot, which is therefore free
  // for the next time.
  EXPECT_FALSE(Slot()->isOccuped);
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_battery_in"));
  RunSeconds(1);
  EXPECT_LT(glm::distance(At(Battery()), home), 0.01f);
  TapSwitch();
  EXPECT_TRUE(IsSmoking());
}

TEST_F(BarLights, ADollHoldsTheBatteryAWhileAndLetsItGoHome) {
  const auto ann = AddDoll({-3, -3});
  const auto battery = Battery();
  const Vec2 home = At(battery);
  ann->TakerComponent()->SetActivity(battery);
  // Long enough for her to take hold of it; the battery is then a child of her node and moves with
  // her.
  RunSeconds(0.5);
  EXPECT_TRUE(battery->isStandedOnTaker);
  EXPECT_TRUE(battery->GetNode()->IsWithin(ann->GetNode()));
  // By 4 s in all she has let it go, without anyone taking it from her.
  RunSeconds(3.5);
  EXPECT_FALSE(battery->isStandedOnTaker);
  RunSeconds(2.5);  // the glide home, across the club
  EXPECT_LT(glm::distance(At(battery), home), 0.01f);
}

// Power drops only at the end of a step: a burn stopped within one starts that step over.
TEST_F(BarLights, ABurnStoppedEarlyStartsItsLampAgain) {
  TapSwitch();
  // 6 s of burning: two steps are done and the third is 1 s old when the switch goes off.
  RunSeconds(2 * kStep + 1);
  TapSwitch();
  EXPECT_FALSE(IsSmoking());
  EXPECT_EQ(Lamps()->PowerValue(), 2);
  // A whole step's time with the machine off must change neither the power nor the lamps.
  RunSeconds(kStep);
  EXPECT_THAT(LampColours(), testing::ElementsAre("out", "half", "full"));
  TapSwitch();
  // The third step has now burned 1 + 2.3 = 3.3 s in two parts, more than its 2.5, yet the power
  // holds, since the first second was not kept. It drops once this run passes 2.5 s.
  RunSeconds(kStep - 0.2f);
  EXPECT_EQ(Lamps()->PowerValue(), 2);
  RunSeconds(0.3f);
  EXPECT_EQ(Lamps()->PowerValue(), 1);
  EXPECT_THAT(LampColours(), testing::ElementsAre("out", "out", "half"));
}

TEST_F(BarLights, ASpotlightGoesRoundItsColoursAndOnFromWhereItStopped) {
  const auto spot = Named<SpotlightAnimation>("CeilingSpots/Left");
  const auto beam = Named<Sprite>("CeilingSpots/Left/Beam");
  const auto colour_now = [&] {
    for (const char* name : {"pink", "sky", "sun", "mint", "violet", "white"}) {
      const Color named = *Color::Parse(name), now = beam->color;
      // Compares red, green and blue only, so the beam's opacity does not matter; a blend that is
      // near none of the names gives "between".
      if (glm::distance(Vec3(now.r, now.g, now.b), Vec3(named.r, named.g, named.b)) < 0.01f) return std::string(name);
    }
    return std::string("between");
  };
  EXPECT_FALSE(beam->IsEnabled());
  std::vector<std::string> seen;
  spot->StartPlay();
  for (const float wait : {0.5f, 1.f, 0.8f}) {
    // Looks 0.1 s before each wait is over, at 0.4, 1.4 and 2.2 s, when the beam shows a plain
    // colour and not a blend.
    RunSeconds(wait - 0.1f);
    seen.push_back(colour_now());
    RunSeconds(0.1f);
  }
  spot->StopPlay();
  RunSeconds(0.5);
  EXPECT_FALSE(beam->IsEnabled());
  // A stopped spot is white as well as hidden. That "white" stands fourth in the list and is not
  // one of the colours it goes through.
  seen.push_back(colour_now());
  spot->StartPlay();
  RunSeconds(0.5);
  seen.push_back(colour_now());
  // Mint at the end is the proof of going on: a spot that began again would show pink.
  EXPECT_THAT(seen, testing::ElementsAre("pink", "sky", "sun", "white", "mint"));
}

TEST_F(BarLights, ADoorOpensAtATapAndShutsAtTheNext) {
  const auto door = Named<AnimatedDoorActivity>("StaffDoor");
  const auto hinge = Named<AnimatedDoorController>("StaffDoor");
  // The activity and the hinge share the node, and the test calls both in turn; the exact list of
  // sounds at the end allows one for the opening and one for the closing.
  door->Action(nullptr);
  hinge->Open();
  RunSeconds(0.5);
  EXPECT_TRUE(hinge->IsOpened());
  // The leaf opens by narrowing: its x scale falls below a half and is back at 1 when shut.
  EXPECT_LT(World::FindNode("StaffDoor/Leaf")->LocalScale().x, 0.5f);
  door->BreakAction(nullptr);
  hinge->Close();
  RunSeconds(0.5);
  EXPECT_FALSE(hinge->IsOpened());
  EXPECT_NEAR(World::FindNode("StaffDoor/Leaf")->LocalScale().x, 1, 0.01f);
  EXPECT_THAT(Recorded("sound"), testing::ElementsAre("SFX_elevator_door_open", "SFX_elevator_door_close"));
}

// A sign starts in the state it is given, quietly, and each press on it switches it over with a click.
TEST_F(BarLights, ANeonSignLightsAtAPressAndGoesDarkAtTheNext) {
  // A plain search skips inactive nodes, so finding no Glow means that the sign is dark.
  EXPECT_FALSE(World::FindNode("HeartSign/Glow"));
  const Vec2 sign = At(Named<ClickItem>("HeartSign"));
  EXPECT_TRUE(Recorded("sound").empty());
  TapAt(OnScreen(sign));
  EXPECT_TRUE(World::FindNode("HeartSign/Glow"));
  TapAt(OnScreen(sign));
  EXPECT_FALSE(World::FindNode("HeartSign/Glow"));
  EXPECT_THAT(Recorded("sound"), testing::ElementsAre("SFX_neon_light_on", "SFX_neon_light_off"));
}

}  // namespace
}  // namespace Location::DanceClub
