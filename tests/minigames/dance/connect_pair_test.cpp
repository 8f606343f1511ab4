/*
 * Plays the pair-finding game in its loaded scene by the presses its pads report, and checks
 * moves, rounds, bonuses, pay and the stage switches. Time is simulated: a press starts a judging,
 * a rest or a flight of diamonds, and the test runs the clock past it before it reads the outcome.
 * ConnectPairScene loads the scene, keeps handles to its main objects and offers helpers that
 * choose pads by the doll they hide. ConnectPairFirstVisit reuses all that with the tutorial not
 * yet done. The remaining tests build tiny scenes for the light and the moves bar, or work on the
 * stored settings alone.
 */
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/finger/finger.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "minigames/dance/connect_pair/game.h"
#include "support/support.h"

namespace Game::DanceClub::ConnectPair::Scripts {
namespace {

using Core::InputType;
using RemoteControlModule::InputButton;

// Both waits run 0.05 s past what they wait for: the half second in which two pads are judged, and
// the second for which a bonus rests the remote. Shorter waits would have the next press refused.
constexpr double kJudged = 0.55, kRested = 1.05;

// Reads the player's whole stock, not what the game has collected so far, so tests compare it with
// a value taken earlier.
int64_t Diamonds() { return ResourceSystem::GetResource(ResourceType::Diamonds)->Count(); }

class ConnectPairScene : public testing::Test {
 protected:
  // Wrong pairs until one move is left, then the last wrong pair, stopping half a second into its judging; returns the
  // diamonds as they stood before it.
  int64_t SpendAllButHalfOfTheLastMove(const std::vector<Ref<InputButton>>& pads) {
    // pads must come from Pairs(), where indexes 0 and 2 belong to different dolls. From the five
    // moves of the first round this loop spends four.
    while (Moves() > 1) {
      Press(pads[0]);
      Press(pads[2]);
      RunSeconds(kJudged);
    }
    const int64_t before = Diamonds();
    Press(pads[0]);
    Press(pads[2]);
    // 0.2 s is well inside the judging, so the last move is spent but the game has not ended yet.
    // The caller can still press something in that gap.
    RunSeconds(0.2);
    return before;
  }

  void SetUp() override {
    // The setting is stored before the scene is loaded, so it is already there when the tutorial
    // asks whether it was completed.
    if (tutorialDone) Settings::SetInt("ConnectPair_Tutorial", 1);
    World::LoadNow("DanceClub_ConnectPair");
    RunFrames(2);
    game = World::Find<Scripts::Game>();
    clicks = World::Find<Core::InputButtonClickHandler>();
    repository = World::Find<Core::DataRepository>();
    counter = World::Find<CollectorCounterView>();
  }

  std::vector<Ref<InputButton>> Buttons() const { return World::FindAll<InputButton>(); }
  // Gives null when no pad has the ID.
  Ref<InputButton> Button(int id) const {
    for (const Ref<InputButton>& button : Buttons())
      if (button->ID == id) return button;
    return nullptr;
  }
  // A child's press on a pad, as the pad reports it.
  void Press(const Ref<InputButton>& button) { button->OnClicked(button); }
  // The pads of the round that hide dolls, two by two: those of one doll stand side by side.
  std::vector<Ref<InputButton>> Pairs() const {
    // Found pads are inactive and drop out, so the indexes shift during a round: take the list
    // once at its start, and again for each new round. In the first round 0 and 1 make a right
    // pair, 2 and 3 the other, and 0 with 2 is a wrong one.
    std::vector<Ref<InputButton>> pads;
    for (const Ref<InputButton>& button : Buttons())
      if (button->InputType == InputType::Pair && !button->IsInactive()) pads.push_back(button);
    std::ranges::stable_sort(
        pads, {}, [this](const Ref<InputButton>& pad) { return repository->ProvideCharacterSkin(pad->ID).ID(); });
    return pads;
  }
  // Like Pairs(), this leaves out inactive pads, so a bonus that has been used up is no longer in
  // the list.
  std::vector<Ref<InputButton>> Bonuses(InputType type) const {
    std::vector<Ref<InputButton>> pads;
    for (const Ref<InputButton>& button : Buttons())
      if (button->InputType == type && !button->IsInactive()) pads.push_back(button);
    return pads;
  }
  std::vector<Ref<InputButton>> Touchable() const {
    std::vector<Ref<InputButton>> pads;
    for (const Ref<InputButton>& button : Buttons())
      if (!button->IsInactive()) pads.push_back(button);
    return pads;
  }
  // The pad that the finger shows: the one open pad that has not been pressed. None when there are more.
  Ref<InputButton> Pointed(const std::vector<Ref<InputButton>>& pressed) const {
    Ref<InputButton> pointed;
    for (const Ref<InputButton>& pad : Touchable()) {
      // A pressed pad may still be open while it waits for its partner, so the caller passes those
      // it has pressed and they are skipped.
      if (std::ranges::find(pressed, pad) != pressed.end()) continue;
      // Two candidates mean that the finger does not single one out. The null makes the caller's
      // assertion fail instead of letting it press an arbitrary pad.
      if (pointed) return nullptr;
      pointed = pad;
    }
    return pointed;
  }
  int Moves() const { return clicks->PairInputTypeHandler()->CurrentMoves(); }
  // Reads the label on screen rather than the handler's number, so a bar that was not refreshed
  // shows up as a difference from Moves().
  std::string MovesShown() const {
    return World::Find<UserInterface::MovesProgressBar>()->GetNode()->FindChild("Text")->Get<Label>()->Text();
  }
  void FindAllPairs() {
    const std::vector<Ref<InputButton>> pads = Pairs();
    // Steps by two because each doll of a round has exactly two pads; the list is taken before the
    // first press, since found pads leave it.
    for (size_t i = 0; i < pads.size(); i += 2) {
      Press(pads[i]);
      Press(pads[i + 1]);
      RunSeconds(kJudged);
    }
  }
  // Wrong pairs until the moves run out.
  void MissUntilTheEnd() {
    const std::vector<Ref<InputButton>> pads = Pairs();
    while (Moves() > 0) {
      Press(pads[0]);
      Press(pads[2]);
      // Each wrong pair must be judged before the next, as presses made during the judging are not
      // taken and the count would not fall.
      RunSeconds(kJudged);
    }
  }
  // A round whose bonuses, outside the tutorial, are all of one kind.
  void GiveEveryBonus(InputType type) {
    // Goes through all the pads, inactive ones included, and leaves those that hide dolls as they
    // are. It is called again in each round whose bonuses matter to the test.
    for (const Ref<InputButton>& button : Buttons()) {
      if (button->InputType == InputType::Pair) continue;
      button->InputButtonInitializer->Initialize(type);
    }
  }

  // Read once, in SetUp(), so a derived fixture has to change it in its constructor.
  bool tutorialDone = true;
  Ref<Scripts::Game> game;
  Ref<Core::InputButtonClickHandler> clicks;
  Ref<Core::DataRepository> repository;
  Ref<CollectorCounterView> counter;
};

TEST_F(ConnectPairScene, EightDollsAreMadeOnceAndThoseThatTheRoundDoesNotNeedWaitOffStage) {
  const std::vector<Ref<CharacterModule::Character>> dolls = World::FindAll<CharacterModule::Character>();
  ASSERT_EQ(dolls.size(), 8u);
  int waiting = 0;
  for (const Ref<CharacterModule::Character>& doll : dolls) {
    // A negative Identifier marks a doll that has no part in the round. Two pairs use four of the
    // eight dolls, which leaves four waiting.
    if (doll->Identifier >= 0) continue;
    ++waiting;
    EXPECT_EQ(Vec2(doll->GetNode()->Position()), Vec2(-20, 0));
  }
  EXPECT_EQ(waiting, 4) << "the first round has two pairs";
  EXPECT_EQ(Pairs().size(), 4u);
  EXPECT_EQ(MovesShown(), "5");
}

TEST_F(ConnectPairScene, APairFoundStaysOpenAndAWrongOneCostsAMoveAndShutsAgain) {
  const std::vector<Ref<InputButton>> pads = Pairs();
  Press(pads[0]);
  EXPECT_EQ(Moves(), 5) << "the first of two costs nothing";
  Press(pads[2]);
  Press(pads[3]);  // a third while the two are judged is not taken
  // Checked before any time has run: the move is taken at the second press, not when the judging
  // ends.
  EXPECT_EQ(Moves(), 4);
  RunSeconds(kJudged);
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_wrong_pair"));
  EXPECT_FALSE(pads[0]->IsInactive());
  EXPECT_FALSE(pads[2]->IsInactive());

  Press(pads[0]);
  Press(pads[1]);
  RunSeconds(kJudged);
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_right_pair"));
  EXPECT_TRUE(pads[0]->IsInactive());
  EXPECT_TRUE(pads[1]->IsInactive());
  // A right pair costs a move as well: 5 at the start, 4 after the wrong pair, 3 after this one.
  EXPECT_EQ(Moves(), 3);
  // CurrentPairs() counts the pairs still to be found: one of the two is left here, and it is 0
  // when the round is complete.
  EXPECT_EQ(clicks->PairInputTypeHandler()->CurrentPairs(), 1);
  EXPECT_EQ(MovesShown(), "3");
}

TEST_F(ConnectPairScene, TheLastPairWithTheLastMoveWinsTheRound) {
  const std::vector<Ref<InputButton>> pads = Pairs();
  // Three wrong pairs and two right ones use exactly the five moves. The count reaches 0 in the
  // same judging that finds the last pair, and the win must take precedence over running out.
  for (int miss = 0; miss < 3; ++miss) {
    Press(pads[0]);
    Press(pads[2]);
    RunSeconds(kJudged);
  }
  Press(pads[0]);
  Press(pads[1]);
  RunSeconds(kJudged);
  Press(pads[2]);
  Press(pads[3]);
  RunSeconds(kJudged);
  EXPECT_EQ(Moves(), 0);
  RunSeconds(2.5 + 4.2);  // the cheer and the dance
  // Rounds are counted from 0, so this is the second one. It has three pairs and six moves, where
  // the first had two pairs and five moves.
  EXPECT_EQ(game->CurrentRound(), 1);
  EXPECT_EQ(counter->Count(), 10);
  EXPECT_FALSE(World::Find<ConnectPairWinPanel>());
  EXPECT_EQ(Pairs().size(), 6u);
  EXPECT_EQ(MovesShown(), "6");
}

TEST_F(ConnectPairScene, EveryRoundWonPaysWhatReachedTheCounterAndOpensOnePanel) {
  const int64_t before = Diamonds();
  for (int round = 0; round < 3; ++round) {
    // The bonuses are never pressed in this test, so the 45 come from the rounds alone: 10 for the
    // first, as the test above shows, and 35 for the other two together.
    GiveEveryBonus(InputType::Fun);
    FindAllPairs();
    RunSeconds(2.5 + 4.2);
  }
  EXPECT_EQ(counter->Count(), 45);
  // The diamonds are in the stock before the panel opens, so the payment does not depend on the
  // panel.
  EXPECT_EQ(Diamonds(), before + 45);
  EXPECT_FALSE(World::Find<ConnectPairWinPanel>());
  RunSeconds(1.1);
  EXPECT_EQ(World::FindAll<ConnectPairWinPanel>().size(), 1u);
}

TEST_F(ConnectPairScene, RunningOutOfMovesEndsTheGameAtOnceWithNoCheer) {
  const int64_t before = Diamonds();
  MissUntilTheEnd();
  EXPECT_EQ(Diamonds(), before) << "nothing had reached the counter";
  EXPECT_THAT(Recorded("sound"), testing::Not(testing::Contains("ex_delight_2")));
  // The panel comes about a second after the end, so it is looked for only after this wait.
  RunSeconds(1.1);
  EXPECT_TRUE(World::Find<ConnectPairWinPanel>());
}

TEST_F(ConnectPairScene, AMoveBonusGivesAMoveAboveTheStartAndRestsTheRemoteForASecond) {
  GiveEveryBonus(InputType::Bonus_Plus_Move);
  const Ref<InputButton> bonus = Bonuses(InputType::Bonus_Plus_Move).at(0);
  const std::vector<Ref<InputButton>> pads = Pairs();
  Press(pads[0]);
  Press(bonus);
  Press(pads[1]);  // the remote rests
  // The extra move is not there at the moment of the press; it arrives within the next 0.6 s and
  // takes the count to 6, above the five of the start.
  EXPECT_EQ(Moves(), 5);
  RunSeconds(0.6);
  EXPECT_EQ(Moves(), 6);
  EXPECT_EQ(MovesShown(), "6");
  EXPECT_TRUE(bonus->IsInactive()) << "used up";
  // Completes the rest: 0.6 s have gone by since the bonus was pressed, and 0.45 s more make 1.05
  // s.
  RunSeconds(kRested - 0.6);
  Press(pads[1]);  // the first pad stayed open
  RunSeconds(kJudged);
  EXPECT_TRUE(pads[0]->IsInactive());
  EXPECT_EQ(Moves(), 5);
}

TEST_F(ConnectPairScene, DiamondsStillFlyingAtTheEndAreNotPaid) {
  GiveEveryBonus(InputType::Diamond);
  const std::vector<Ref<InputButton>> bonuses = Bonuses(InputType::Diamond);
  Press(bonuses.at(0));
  // Long enough for the five diamonds of the first bonus to land. What has landed on the counter
  // is what the end of the game pays.
  RunSeconds(3);
  EXPECT_EQ(counter->Count(), 5);
  const std::vector<Ref<InputButton>> pads = Pairs();
  const int64_t before = SpendAllButHalfOfTheLastMove(pads);
  Press(bonuses.at(1));  // its diamonds set off after the end
  RunSeconds(kJudged);
  EXPECT_EQ(Diamonds(), before + 5);
  // Gives the second bonus's diamonds time to land, to show that a late arrival adds nothing to
  // the stock either.
  RunSeconds(3);
  EXPECT_EQ(Diamonds(), before + 5);
}

// A bonus taken in the last move's half second used to wake the remote after the end: play went on under the panel,
// and a move bonus could end the game a second time.
TEST_F(ConnectPairScene, TheEndIsFinalEvenWithABonusTakenInTheLastMovesHalfSecond) {
  GiveEveryBonus(InputType::Bonus_Plus_Move);
  const std::vector<Ref<InputButton>> pads = Pairs();
  const std::vector<Ref<InputButton>> bonuses = Bonuses(InputType::Bonus_Plus_Move);
  const int64_t before = SpendAllButHalfOfTheLastMove(pads);
  Press(bonuses.at(0));
  RunSeconds(2);
  EXPECT_TRUE(clicks->InputsDisabled());
  // Each try waits for a full rest, so neither a judging nor a resting remote can be what refuses
  // the next one. What is left to refuse them is the end of the game.
  for (int tries = 0; tries < 3; ++tries) {
    Press(pads[1]);
    Press(pads[3]);
    Press(bonuses.at(1));
    RunSeconds(kRested);
  }
  EXPECT_TRUE(clicks->InputsDisabled());
  EXPECT_EQ(Diamonds(), before);
  // A second end would have opened a second panel.
  EXPECT_EQ(World::FindAll<ConnectPairWinPanel>().size(), 1u);
}

TEST_F(ConnectPairScene, ThePadsOfTheRoundAloneCanBeTouchedAndBonusesLieBehindTheOthersToo) {
  int touchable = 0;
  for (const Ref<InputButton>& button : Buttons()) {
    touchable += !button->IsInactive();
    // The collider has to follow the pad's state in both directions: an inactive pad that kept it
    // would still catch touches.
    EXPECT_EQ(button->IsInactive(), !button->Get<Collider>()->IsEnabled());
    // Inactive bonus pads are checked too, because a later round may open them and needs a picture
    // to show.
    if (button->InputType != InputType::Pair) EXPECT_TRUE(repository->ProvideSprite(button->ID)) << button->ID;
  }
  // Four pads with dolls and two with bonuses.
  EXPECT_EQ(touchable, 6);
}

TEST_F(ConnectPairScene, APadOfNoKnownKindIsRefused) {
  EXPECT_THROW(Button(0)->InputButtonInitializer->Initialize(static_cast<InputType>(7)), std::out_of_range);
}

TEST_F(ConnectPairScene, TheFaderSetsTheNotesAndSpeakersAndItsKnobStaysOnItsTrack) {
  const Ref<RemoteControlModule::VolumeFader> fader = World::Find<RemoteControlModule::VolumeFader>();
  const Ref<Node> knob = fader->GetNode()->FindChild("Knob");
  const Ref<Particles> notes = World::FindNode("Stage/Speakers/SpeakerLeft/Notes")->Get<Particles>();
  const Ref<Node> box = World::Find<AnimatedSpeaker>()->GetNode()->FindChild("Box");
  // Values outside 0 to 1 are held at the nearer end: -0.5 puts the knob at the bottom mark, 1.5
  // at the top one with the notes at their full rate of 3.
  fader->SetValue(-0.5f);
  EXPECT_FLOAT_EQ(knob->Position().y, fader->GetNode()->FindChild("Bottom")->Position().y);
  fader->SetValue(1.5f);
  EXPECT_FLOAT_EQ(knob->Position().y, fader->GetNode()->FindChild("Top")->Position().y);
  EXPECT_FLOAT_EQ(notes->rate, 3);

  fader->SetValue(0);
  EXPECT_FLOAT_EQ(notes->rate, 0);
  // Looks at five moments, since a box that still moved could happen to have its plain height at
  // one of them.
  for (int step = 0; step < 5; ++step) {
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(box->LocalScale().y, 1) << "the speakers stand still";
  }
  fader->SetValue(1);
  RunSeconds(0.1);
  EXPECT_NEAR(box->LocalScale().y, 1.1f, 0.01f);
}

// Each switch turns its effect on and off; the bulb's has nothing to turn off, so it flickers at every other press.
// The disco ball comes on for a won round's dance and is left as the child had it.
TEST_F(ConnectPairScene, TheStageSwitchesTurnTheirEffectsOnAndOffAndTheDanceLeavesTheBallAsItWas) {
  const Ref<DiscoBall> ball = World::Find<DiscoBall>();
  const Ref<Sprite> footlights = World::FindNode("Stage/Footlights")->Get<Sprite>();
  const Ref<Sprite> beam = World::FindNode("Stage/CentreBeam")->Get<Sprite>();
  const auto press = [](std::string_view name) {
    const Ref<RemoteControlModule::ActivityButton> button =
        World::FindNode("remote/Switches/" + std::string(name))->Get<RemoteControlModule::ActivityButton>();
    button->OnClicked(button);
  };
  // The lamps start unlit, so the picture found here is the one that the second press must bring
  // back.
  const Asset<Picture> dark = footlights->picture;
  press("LampsSwitch");
  EXPECT_NE(footlights->picture, dark);
  press("LampsSwitch");
  EXPECT_EQ(footlights->picture, dark);
  // The second press only switches the bulb back and shows no flicker. Each turn looks once early
  // in the flicker and once after it should be over, when the beam must be dark.
  for (const bool flickers : {true, false, true}) {
    press("BulbSwitch");
    RunSeconds(0.05);
    EXPECT_EQ(beam->IsEnabled(), flickers);
    RunSeconds(1.1);
    EXPECT_FALSE(beam->IsEnabled());
  }

  // The pads are gathered anew in each call, so the next round must be laid out before this is
  // called again. That is what the 4.2 s after each call are for.
  const auto winRound = [this] {
    GiveEveryBonus(InputType::Fun);
    FindAllPairs();
    RunSeconds(2.2);
  };
  winRound();
  EXPECT_TRUE(ball->IsActive()) << "on for the dance";
  RunSeconds(4.2);
  EXPECT_FALSE(ball->IsActive()) << "and off again, as it was";
  // Now the ball is on before the dance begins. Switching it off after every dance would pass the
  // check above and fail here.
  press("DiscoSwitch");
  winRound();
  RunSeconds(4.2);
  EXPECT_TRUE(ball->IsActive()) << "the child's stays on";
}

TEST(ConnectPairPieces, AFlickerEndsAsTheLightWasAndOneCutShortGivesItsColourBack) {
  LoadTestScene(R"(
- node: Cone
  Sprite: {picture: /effects/art/dot, color: [pink, 0.8]}
  Light: {spriteRenderer: .}
)");
  const Ref<Light> light = World::Find<Light>();
  const Ref<Sprite> cone = light->Get<Sprite>();
  light->DeSelect();
  light->ActivateBrokenLight();
  EXPECT_TRUE(cone->IsEnabled());
  RunSeconds(1.1);
  EXPECT_FALSE(cone->IsEnabled()) << "it was off";
  // One is the expected value although the scene lists 0.8 beside the cone's colour.
  EXPECT_FLOAT_EQ(cone->color.a, 1);

  light->Select();
  light->ActivateBrokenLight();
  RunSeconds(1.1);
  EXPECT_TRUE(cone->IsEnabled()) << "it was on";

  // Cuts a flicker short with each of the two calls. The alpha below 1 proves that it was really
  // under way at 0.15 s.
  for (const bool on : {true, false}) {
    light->ActivateBrokenLight();
    RunSeconds(0.15);
    EXPECT_LT(cone->color.a, 1);
    on ? light->Select() : light->DeSelect();
    EXPECT_FLOAT_EQ(cone->color.a, 1);
    EXPECT_EQ(cone->IsEnabled(), on);
    // Outlasts what would have remained of the flicker, so one that was not truly stopped would
    // switch the cone again.
    RunSeconds(1);
    EXPECT_EQ(cone->IsEnabled(), on);
  }
}

TEST(ConnectPairPieces, TheMovesBarIsFullAboveTheStartAndAtItsLeastWithNone) {
  LoadTestScene(R"(
- node: Hud
  Canvas: {}
  children:
    - node: Moves
      UiRect: {size: [300, 80]}
      MovesProgressBar: {filler: ./Fill, fillerMinSize: [20, 20], fillerMaxSize: [120, 20], text: ./Text}
      children:
        - {node: Fill, UiRect: {size: [120, 20]}}
        - {node: Text, UiRect: {size: [60, 40]}, Label: {text: ""}}
)");
  const Ref<UserInterface::MovesProgressBar> bar = World::Find<UserInterface::MovesProgressBar>();
  const Ref<UiRect> fill = bar->GetNode()->FindChild("Fill")->Get<UiRect>();
  const Ref<Label> text = bar->GetNode()->FindChild("Text")->Get<Label>();
  bar->Initialize(4);
  // The width runs from 20 to 120 by the share of the four starting moves: 2 of 4 gives 20 + 100 *
  // 0.5 = 70. Six moves are held at 120, while the text still shows the true 6.
  for (const auto& [moves, width] : std::vector<std::pair<int, float>>{{6, 120}, {2, 70}, {0, 20}}) {
    bar->UpdateProgressBar(moves);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(fill->OwnSize().x, width) << moves;
    EXPECT_EQ(text->Text(), std::to_string(moves));
  }
}

class ConnectPairFirstVisit : public ConnectPairScene {
 protected:
  // The constructor runs before SetUp(), which reads the flag; a change made after the scene had
  // loaded would come too late.
  ConnectPairFirstVisit() { tutorialDone = false; }
};

TEST_F(ConnectPairFirstVisit, TheFingerLeadsFromPadToPadAndOnlyThatPadCanBeTouched) {
  std::vector<Ref<InputButton>> pressed;
  for (int step = 0; step < 4; ++step) {
    const Ref<InputButton> pointed = Pointed(pressed);
    ASSERT_TRUE(pointed);
    EXPECT_EQ(pointed->InputType, InputType::Pair);
    EXPECT_EQ(World::FindAll<QEL_Tutorials::Finger>().size(), 1u);
    // Checked before each of the four presses: the tutorial is not marked as done until the last
    // pad has been pressed.
    EXPECT_FALSE(Settings::Has("ConnectPair_Tutorial"));
    Press(pointed);
    pressed.push_back(pointed);
    RunSeconds(kJudged);
  }
  EXPECT_EQ(Settings::GetInt("ConnectPair_Tutorial"), 1);
  EXPECT_EQ(clicks->PairInputTypeHandler()->CurrentPairs(), 0) << "the finger shows one doll's pads, then the next's";
  RunSeconds(2.5 + 4.2);
  EXPECT_EQ(game->CurrentRound(), 1);
  // Six of these hide the dolls of the second round.
  EXPECT_EQ(Touchable().size(), 10u) << "the next round is played without the finger";
}

// The pointed pad is taken even while the two before it are judged; the pair rules pass it over, and it stays open to
// be pressed again.
TEST_F(ConnectPairFirstVisit, TheFingerMovesOnFromAPadThatThePairRulesPassedOver) {
  std::vector<Ref<InputButton>> pressed;
  // No time runs between the three presses, so the third falls into the judging of the first two.
  // The finger still moves on to the fourth pad.
  for (int step = 0; step < 3; ++step) {
    pressed.push_back(Pointed(pressed));
    Press(pressed.back());
  }
  RunSeconds(kJudged);
  const Ref<InputButton> last = Pointed(pressed);
  ASSERT_TRUE(last);
  Press(last);
  // The last pointed press completes the tutorial at once, although one pair is still to be found.
  EXPECT_TRUE(Settings::Has("ConnectPair_Tutorial"));
  // The third pad is pressed again to complete the pair with the one just opened.
  Press(pressed[2]);
  RunSeconds(kJudged);
  EXPECT_EQ(clicks->PairInputTypeHandler()->CurrentPairs(), 0);
}

// What counts is that the setting exists, not what it holds: zero, a negative number and text all
// pass, and erasing it makes the tutorial due again.
TEST(ConnectPairTutorial, AnyStoredValueCountsAsDone) {
  for (const Settings::Value& stored :
       {Settings::Value(0), Settings::Value(-3), Settings::Value(std::string("junk"))}) {
    Settings::Set("ConnectPair_Tutorial", stored);
    EXPECT_TRUE(Core::Tutorial::IsTutorialCompleted());
  }
  Settings::Erase("ConnectPair_Tutorial");
  EXPECT_FALSE(Core::Tutorial::IsTutorialCompleted());
}

}  // namespace
}  // namespace Game::DanceClub::ConnectPair::Scripts
