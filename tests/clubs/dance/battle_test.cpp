// The dance battle's rules at exact moments: what counts as a press, when the time is up, and when it pays.
#include <set>

#include <gmock/gmock.h>

#include "clubs/dance/battle/dance_battle.h"
#include "clubs/dance/battle/floor_buttons.h"
#include "hub/club_fixture.h"

namespace Location::DanceClub {
namespace {

constexpr float kAnswerSeconds = 10;  // as the floor has it

class DanceBattle : public Club {
 protected:
  void SetUp() override {
    Open("- include: /clubs/dance/rooms/dance_floor");
    RunSeconds(0.2);
  }

  static Ref<DanceBattleGameController> Game() { return Named<DanceBattleGameController>("Battle"); }
  static Ref<DanceBattleTimer> Clock() { return Named<DanceBattleTimer>("Clock"); }
  static bool IsAnswering() { return World::FindNode("Clock/Time") != nullptr; }
  static float Scale(std::string_view panel) { return World::FindNode(panel)->LocalScale().x; }

  // A tap on the start item, and the countdown and the colours after it.
  static void StartAndWatch() {
    Named<DanceBattleGameActivity>("Start")->Action(nullptr);
    ASSERT_TRUE(RunUntil(IsAnswering, 12));
  }
  static std::vector<int> Shown() {
    std::vector<int> ids;
    for (const DanceColorData& colour : Game()->Composition()) ids.push_back(colour.Id());
    return ids;
  }
  // A tap on the floor button of that colour.
  static void Press(int id) {
    for (const auto& button : World::FindAll<DanceButtleButtonActivity>()) {
      if (button->Get<FloorButtonController>()->ID() == id) return button->Action(nullptr);
    }
    FAIL() << "no button " << id;
  }
  static int Wrong(const std::vector<int>& sequence) {
    for (int id = 0;; ++id)
      if (id != sequence.front()) return id;
  }
  static int Heard(std::string_view sound) { return static_cast<int>(std::ranges::count(Recorded("sound"), sound)); }
};

TEST_F(DanceBattle, TheRightColoursInOrderWinAndPayOnceTheWinPanelHasGrown) {
  StartAndWatch();
  const int before = Diamonds();
  for (const int id : Shown()) Press(id);
  EXPECT_EQ(Heard("SFX_well_splash"), 1);
  RunSeconds(1.9);
  EXPECT_EQ(Diamonds(), before);
  EXPECT_LT(Scale("Battle/Win"), 1);
  RunSeconds(0.2);
  EXPECT_EQ(Diamonds(), before + 5);
  // Ready for the next game.
  EXPECT_EQ(Scale("Battle/Win"), 0);
  EXPECT_TRUE(Named<Sprite>("Battle/Idle")->IsEnabled());
  EXPECT_EQ(Named<Sprite>("Battle/Glass")->color, Color(1, 1, 1, 1));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(DanceBattle, AWrongButtonLosesAndNothingIsPaidForWhatFollows) {
  StartAndWatch();
  const int before = Diamonds();
  const std::vector<int> sequence = Shown();
  Press(Wrong(sequence));
  RunSeconds(0.3);
  for (const int id : sequence) {
    Press(id);
    RunSeconds(0.3);
  }
  RunSeconds(3);
  EXPECT_EQ(Heard("SFX_wrong_pair"), 1);
  EXPECT_EQ(Heard("SFX_well_splash"), 0);
  EXPECT_EQ(Diamonds(), before);
  EXPECT_EQ(Scale("Battle/Lose"), 0);
}

TEST_F(DanceBattle, TooFewRightPressesLoseWhenTheTimeIsUp) {
  StartAndWatch();
  Press(Shown().front());
  RunSeconds(kAnswerSeconds - 0.5f);
  EXPECT_EQ(Heard("SFX_wrong_pair"), 0);
  RunSeconds(0.7f);
  EXPECT_EQ(Heard("SFX_wrong_pair"), 1);
  EXPECT_FALSE(IsAnswering());
}

// A button rests for a fifth of a second after a press: a second press within it is the same press.
TEST_F(DanceBattle, APressAgainWithinAFifthOfASecondCountsOnce) {
  for (const auto& [gap, wins] : {std::pair{0.1f, true}, {0.3f, false}}) {
    SCOPED_TRACE(gap);
    const int won = Heard("SFX_well_splash"), lost = Heard("SFX_wrong_pair");
    StartAndWatch();
    const std::vector<int> sequence = Shown();
    Press(sequence[0]);
    RunSeconds(gap);
    Press(sequence[0]);
    RunSeconds(0.25);
    for (size_t next = 1; next < sequence.size(); ++next) Press(sequence[next]);
    EXPECT_EQ(Heard("SFX_well_splash") - won, wins ? 1 : 0);
    EXPECT_EQ(Heard("SFX_wrong_pair") - lost, wins ? 0 : 1);
    RunSeconds(2.5);
  }
}

TEST_F(DanceBattle, TheStartItemOnlySoundsWhileAGameGoesOn) {
  Named<DanceBattleGameActivity>("Start")->Action(nullptr);
  RunSeconds(4.5);
  const std::vector<int> sequence = Shown();
  ASSERT_FALSE(sequence.empty());
  Named<DanceBattleGameActivity>("Start")->Action(nullptr);
  RunSeconds(3);
  EXPECT_EQ(Shown(), sequence);
  EXPECT_EQ(Heard("SFX_light_on"), 2);
  EXPECT_EQ(Heard("sfx_whistle"), 1);
}

// Each colour of a sequence is another of the palette, and the sequences of one run differ.
TEST_F(DanceBattle, EachGameDrawsColoursOfThePaletteThatDoNotRepeat) {
  std::set<std::vector<int>> sequences;
  for (int game = 0; game < 12; ++game) {
    Game()->GenerateComposition();
    const std::vector<int> sequence = Shown();
    ASSERT_EQ(sequence.size(), 3u);
    EXPECT_EQ(std::set(sequence.begin(), sequence.end()).size(), 3u);
    for (const int id : sequence) EXPECT_THAT(id, testing::AllOf(testing::Ge(0), testing::Le(5)));
    sequences.insert(sequence);
    Game()->Reload();
  }
  EXPECT_GT(sequences.size(), 6u);
}

// The arrow goes once round clockwise while the answer is awaited, as the ring fills, and is upright again after.
TEST_F(DanceBattle, TheClocksArrowGoesOnceRoundOverTheAnswerTime) {
  const auto arrow = World::FindNode("Clock/Time/Arrow", Inactive::Include);
  const auto ring = Named<Image>("Clock/Time/Ring");
  StartAndWatch();
  for (const float part : {0.25f, 0.5f, 0.75f}) {
    RunUntil([&] { return ring->Fill() >= part; }, kAnswerSeconds);
    const float turned = std::fmod(720 - arrow->LocalAngle(), 360.f);
    EXPECT_NEAR(turned, 360 * part, 6) << part;
  }
  RunSeconds(kAnswerSeconds / 4 + 2.5f);
  EXPECT_NEAR(arrow->LocalAngle(), 0, 0.01f);
  EXPECT_EQ(ring->Fill(), 0);
}

class DollOnTheFloor : public DanceBattle {
 protected:
  void SetUp() override {
    DanceBattle::SetUp();
    ann = AddDoll({-9, -3});
    FloorButtonController::onClick.Add(Owner::RunLong(), [this](int id) { pressed.push_back(id); });
  }

  Ref<PersonageController> ann;
  std::vector<int> pressed;
};

// Let go with her feet on it, or held over it by the finger as she is over any place she is dropped on; and another
// doll standing there already is no hindrance.
TEST_F(DollOnTheFloor, ADollDroppedOnAButtonPressesIt) {
  const Vec2 button = At(Named<FloorButtonController>("FloorButtons/PinkButton"));
  AddDoll(button, Character::Tess);
  for (const Vec2& finger : {button + Vec2(0, 1.8f), button}) {
    pressed.clear();
    Carry(Middle(ann), finger);
    EXPECT_THAT(pressed, testing::ElementsAre(0));
    RunSeconds(0.5);
    ann->GetNode()->SetPosition(Vec2(-9, -3));
    RunSeconds(0.5);
  }
  EXPECT_EQ(Heard("SFX_piano_A_note_click"), 2);
}

TEST_F(DollOnTheFloor, ADollCarriedOverAButtonPressesNone) {
  const Vec2 button = At(Named<FloorButtonController>("FloorButtons/PinkButton"));
  PressAt(OnScreen(Middle(ann)));
  MoveTo(OnScreen(button + Vec2(0, 1.8f)));
  RunFrames(3);
  MoveTo(OnScreen(Middle(ann) + Vec2(-1.5f, 0)));
  RunFrames(3);
  LiftAt(OnScreen(Middle(ann) + Vec2(-1.5f, 0)));
  RunSeconds(0.5);
  EXPECT_TRUE(pressed.empty());
}

}  // namespace
}  // namespace Location::DanceClub
