/*
 * Plays the dance battle in its own scene and checks the dealt cards, the scoring of double cards,
 * the end of the round, the clock and the speaker. The battle tests share a fixture that finds the
 * game, the cards, the input and the timer after loading; Start must come before the first answer.
 * Cards are dealt at random, so the tests read the right moves from the provider by index and send
 * them through the input, keeping that index in step with the card in play.
 */
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "minigames/dance/battle/game.h"
#include "support/support.h"

namespace Game::DanceClub::DanceBattle::Scripts {
namespace {

using Core::Card;

class DanceBattleScene : public testing::Test {
 protected:
  void SetUp() override {
    World::LoadNow("DanceBattle");
    RunFrames(2);
    game = World::Find<Core::Game>();
    cards = World::Find<Core::ActionsProvider>();
    input = World::Find<InputSystems::UiInputSystem>();
    timer = World::Find<Core::Timer>();
  }

  // Past the versus screen, straight into play.
  void Start() {
    // Reporting the preview as complete, with a character chosen, starts the round without waiting
    // for the versus screen.
    World::Find<CharactersPreview>()->Complete(::Character::Zuri);
    RunFrames(1);
  }
  // The player's taps as her buttons report them.
  void Tap(int id) { input->OnInput(id); }
  // Both moves of a double card are tapped with no time between them, well inside the window for
  // the second one.
  void Answer(const Card& card) {
    for (const int id : card->IDs) Tap(id);
  }
  void RunOutOfTime() {
    // Taking away exactly what is left brings the clock to zero; the frames after it let the game
    // notice.
    timer->AddTime(-timer->Time());
    RunFrames(3);
  }

  Ref<Core::Game> game;
  Ref<Core::ActionsProvider> cards;
  Ref<InputSystems::UiInputSystem> input;
  Ref<Core::Timer> timer;
};

TEST_F(DanceBattleScene, TheFirstCardAsksForOneMoveAndACardOfTwoNeverForTheHighest) {
  const int highest = World::Find<Core::ActionsFactory>()->MaxActionID();
  EXPECT_EQ(cards->GetAction(0)->IDs.size(), 1u);
  int doubles = 0;
  for (int index = 1; index < 300; ++index) {
    const std::vector<int>& ids = cards->GetAction(index)->IDs;
    if (ids.size() == 1) continue;
    ++doubles;
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_LT(std::max(ids[0], ids[1]), highest);
  }
  // Single cards are skipped above, so this makes sure that the checks on doubles ran often enough
  // to mean something.
  EXPECT_GT(doubles, 30);
  EXPECT_EQ(cards->GetAction(7), cards->GetAction(7)) << "both dancers are dealt the same card";
}

TEST_F(DanceBattleScene, BothMovesOfADoubleCardCountInEitherOrderWithinAQuarterOfASecond) {
  Start();
  int index = 0;
  while (cards->GetAction(index)->IDs.size() == 1) Answer(cards->GetAction(index++));
  RunSeconds(0.6);
  const std::vector<int> ids = cards->GetAction(index)->IDs;
  const int before = game->ScorePlayer();
  // The second move is tapped first and the other 0.1 seconds later, inside the quarter second.
  // The whole card is worth one point, not one for each move.
  Tap(ids[1]);
  RunSeconds(0.1);
  Tap(ids[0]);
  EXPECT_EQ(game->ScorePlayer(), before + 1);

  // The same move twice is wrong, and so is a second move that comes late.
  while (cards->GetAction(++index)->IDs.size() == 1) Answer(cards->GetAction(index));
  RunSeconds(0.6);
  // The loop above raises the index before it looks, which steps past the double just answered,
  // and then plays the single cards up to the next double.
  const std::vector<int> next = cards->GetAction(index)->IDs;
  const int beforeWrong = game->ScorePlayer();
  Tap(next[0]);
  Tap(next[0]);
  EXPECT_EQ(game->ScorePlayer(), beforeWrong);
  // A wrong answer is heard as the buttons being shuffled.
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_move_buttons"));
  RunSeconds(0.6);  // the buttons hop to new places and are still meanwhile
  const int score = game->ScorePlayer();
  Tap(next[0]);
  // 0.3 seconds is just past the quarter second, so even the right second move no longer scores.
  RunSeconds(0.3);
  Tap(next[1]);
  EXPECT_EQ(game->ScorePlayer(), score);
}

// The end closes a window still open: no "no", no shuffle and no hints after the verdict.
TEST_F(DanceBattleScene, ADoubleCardHalfAnsweredAtTheEndIsLeftAlone) {
  Start();
  int index = 0;
  while (cards->GetAction(index)->IDs.size() == 1) Answer(cards->GetAction(index++));
  RunSeconds(0.6);
  // One move of two leaves the window open when the time runs out on the next line.
  Tap(cards->GetAction(index)->IDs[0]);
  RunOutOfTime();
  const size_t sounds = Recorded("sound").size();
  // Long enough for the open window to run out and for the win panel to come up, about three
  // seconds after the end.
  RunSeconds(4);
  const std::vector<std::string> heard = Recorded("sound");
  // Buttons may have been heard during play, so only the sounds made after the end are looked at.
  const std::vector<std::string> after(heard.begin() + static_cast<std::ptrdiff_t>(sounds), heard.end());
  EXPECT_THAT(after, testing::Not(testing::Contains("SFX_move_buttons")));
  EXPECT_THAT(after, testing::Not(testing::Contains("SFX_finger")));
  EXPECT_THAT(Recorded("animation"), testing::Not(testing::Contains("no")));
  EXPECT_TRUE(World::Find<DanceBattleWinPanel>());
}

TEST_F(DanceBattleScene, ATieWinsAndIsPaidWhenTheTimeIsUp) {
  Start();
  const int64_t diamonds = ResourceSystem::GetResource(ResourceType::Diamonds)->Count();
  RunOutOfTime();
  // The player has tapped nothing either, so the round ends 0 to 0.
  EXPECT_EQ(game->ScoreEnemy(), 0);
  // The 30 diamonds are paid as soon as the time is up, before the panel appears.
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), diamonds + 30);
  EXPECT_FALSE(World::Find<DanceBattleWinPanel>());
  RunSeconds(3.1);
  EXPECT_TRUE(World::Find<DanceBattleWinPanel>());
}

TEST(DanceBattleTimer, ShowsWholeMinutesAndSeconds) {
  World::LoadNow("DanceBattle");
  RunFrames(1);
  const Ref<UserInterface::TimerView> view = World::Find<UserInterface::TimerView>();
  // Seconds are cut, not rounded: 65.9 becomes 65, shown as 01:05. Just below zero shows 00:00
  // without a minus sign, and ten minutes fill both digits.
  for (const auto& [seconds, shown] : std::vector<std::pair<float, std::string>>{
           {65.9f, "01:05"}, {45, "00:45"}, {0.4f, "00:00"}, {-0.2f, "00:00"}, {600, "10:00"}}) {
    view->SetTime(seconds);
    EXPECT_EQ(view->GetNode()->FindChild("Text")->Get<Label>()->Text(), shown) << seconds;
  }
}

TEST(AnimatedSpeaker, PulsesNoHarderThanFullAndStandsStillAtNothing) {
  World::LoadNow("DanceBattle");
  RunFrames(1);
  const Ref<AnimatedSpeaker> speaker = World::Find<AnimatedSpeaker>();
  const Ref<Node> box = speaker->GetNode()->FindChild("Box");
  speaker->StartAnimation(3);
  RunSeconds(0.1);
  // A strength of 3 counts as full strength, which swells the box by a tenth and no more.
  EXPECT_NEAR(box->LocalScale().y, 1.1f, 0.01f);
  speaker->StartAnimation(0);
  // No frame has run since the restart, so the scale is put back at once by the call itself.
  EXPECT_FLOAT_EQ(box->LocalScale().y, 1) << "starting again begins from rest";
  // Ten looks, a tenth of a second apart, would catch a pulse that a single look could miss.
  for (int step = 0; step < 10; ++step) {
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(box->LocalScale().y, 1);
  }
}

}  // namespace
}  // namespace Game::DanceClub::DanceBattle::Scripts
