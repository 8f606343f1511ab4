/*
 * Runs the DJ game in its real scenes and checks the score, the multiplier with its meter, the
 * countdown and the single ending with its pay. DJGameScene drives the ScoreController directly,
 * hit by hit, and reads the results from the meter's slider and the level's label. DJWinterScene
 * repeats the setup under the winter event with that event's scene. The last two tests leave the
 * full game aside: one times the entries that a TrackManager sends out, the other has NodeBuilder
 * refuse content that asks for too many tracks or lanes.
 */
#include "engine/content/node_builder.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gameflow/seasons/event_holder.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "minigames/dance/dj/dj_game_controller.h"
#include "support/support.h"

namespace DanceClub::DJGame {
namespace {

// How long the meter takes to move to a new mark after a hit.
constexpr float kMeterSeconds = 0.2f;
// The points of one hit at x1; the current level multiplies them.
constexpr int kHitCost = 10;

// The scores on the four tracks' boards.
int StoredScores() {
  // Adds up the entries of all four boards, not their points, so a test can ask for exactly one
  // new entry without knowing which track was played.
  int scores = 0;
  for (int track = 0; track < 4; ++track) {
    const Game::Scripts::GameScore::ScoreService board("DjGame_Score_Track_" + std::to_string(track));
    scores += static_cast<int>(board.ProvideScore().size());
  }
  return scores;
}

class DJGameScene : public testing::Test {
 protected:
  void SetUp() override {
    World::LoadNow(scene);
    RunFrames(2);
    meter = World::Find<DoubledSlider>();
    score = World::Find<ScoreController>();
  }

  std::string Level() const { return meter->GetNode()->FindChild("Level/Text")->Get<Label>()->Text(); }
  // From 0 to 1, with each hit adding a fifth.
  float Meter() const { return meter->Get<Slider>()->Value(); }
  // Hits, each settled before the next.
  void Hits(int count) {
    for (int hit = 0; hit < count; ++hit) {
      score->SuccessClick();
      // The extra 0.05 s lets the meter come to rest. Tests that want hits or misses during its
      // move call the ScoreController themselves.
      RunSeconds(kMeterSeconds + 0.05);
    }
  }

  // SetUp() loads the scene by this name, so a derived fixture changes it before calling the base
  // SetUp().
  const char* scene = "DJGame";
  Ref<DoubledSlider> meter;
  Ref<ScoreController> score;
};

TEST_F(DJGameScene, FiveHitsRaiseTheMultiplierAndTheFillingHitCountsAtTheNewLevel) {
  World::Find<TrackManager>()->SetEnabled(false);  // no notes come to be missed
  Hits(4);
  EXPECT_EQ(score->Score(), 4 * kHitCost);
  EXPECT_FLOAT_EQ(Meter(), 0.8f);
  Hits(1);
  EXPECT_EQ(Level(), "x2");
  // Four hits at x1 make 40, and the fifth, which fills the meter, already pays 20: 60 in all. The
  // meter then starts again from 0.
  EXPECT_EQ(score->Score(), 4 * kHitCost + 2 * kHitCost);
  EXPECT_FLOAT_EQ(Meter(), 0);
  // Once full at the top level, the meter stays full and every hit pays four times.
  Hits(10);
  EXPECT_EQ(Level(), "x4");
  EXPECT_FLOAT_EQ(Meter(), 0);
  // There is no level above x4 to empty the meter into, so these five fill it and leave it at 1.
  Hits(5);
  EXPECT_EQ(Level(), "x4");
  EXPECT_FLOAT_EQ(Meter(), 1);
  const int before = score->Score();
  Hits(2);
  EXPECT_EQ(score->Score(), before + 2 * 4 * kHitCost);
  EXPECT_FLOAT_EQ(Meter(), 1);
}

TEST_F(DJGameScene, AMissInsideTheMetersMoveIsNotUndoneWhenTheMoveEnds) {
  Hits(4);
  score->SuccessClick();  // fills the meter...
  // Two frames are far less than the meter's 0.2 s, so the miss arrives during the move.
  RunFrames(2);
  score->ResetDouble();  // ...and a miss comes before the meter has got there
  RunSeconds(1);
  // If the end of the move still applied its result after the miss, this would read x2.
  EXPECT_EQ(Level(), "x1");
  EXPECT_FLOAT_EQ(Meter(), 0);
  EXPECT_EQ(score->Score(), 4 * kHitCost + 2 * kHitCost);  // the filling hit is paid, at its level
}

TEST_F(DJGameScene, TwoQuickHitsAtTheLastMarkRaiseOneLevel) {
  Hits(4);
  score->SuccessClick();
  score->SuccessClick();
  RunSeconds(1);
  EXPECT_EQ(Level(), "x2");
  // The first hit raises the level and the second already counts towards the next one, so the
  // meter shows one fifth. Both are paid at x2: 40 + 20 + 20 = 80.
  EXPECT_FLOAT_EQ(Meter(), 0.2f);
  EXPECT_EQ(score->Score(), 4 * kHitCost + 2 * 2 * kHitCost);
}

TEST_F(DJGameScene, BeforeTheMusicThePadsIgnoreTouchesAndNotes) {
  for (const Ref<NoteButton>& pad : World::FindAll<NoteButton>()) {
    // A pad without its collider cannot be touched, and this is how the pads are held back until
    // the countdown has ended.
    EXPECT_FALSE(pad->Get<BoxCollider>()->IsEnabled());
  }
  RunSeconds(5);  // the countdown is over
  for (const Ref<NoteButton>& pad : World::FindAll<NoteButton>()) {
    EXPECT_TRUE(pad->Get<BoxCollider>()->IsEnabled());
  }
}

TEST_F(DJGameScene, TheGameEndsOnceWithTheTuneAndEntersTheScoreOnItsTracksBoard) {
  // Emptied first, so that the 30 below can be checked as an exact amount.
  ResourceSystem::GetResource(ResourceType::Diamonds)->SetCount(0);
  // Long enough for the countdown and the whole tune, after which the game ends by itself.
  RunSeconds(60);
  EXPECT_EQ(World::FindAll<DjGameWinPanel>().size(), 1u);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), 30);
  World::Find<DJGameController>()->Finish();  // a second end changes nothing
  RunFrames(2);
  EXPECT_EQ(World::FindAll<DjGameWinPanel>().size(), 1u);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), 30);
  // One entry in total shows that the second Finish() stored nothing either.
  EXPECT_EQ(StoredScores(), 1);
}

class DJWinterScene : public DJGameScene {
 protected:
  void SetUp() override {
    // The event is set before the scene is loaded, so the game starts with the event already in
    // force.
    EventHolder::SetEvent(EventValueType::WinterEvent);
    scene = "DJWinterGame";
    DJGameScene::SetUp();
  }
  // The event outlives the scene, so it is reset here; otherwise tests that run later would also
  // play in winter.
  void TearDown() override { EventHolder::SetEvent(EventValueType::NoEvent); }
};

TEST_F(DJWinterScene, InTheWinterEventTheGamePaysTwentySnowflakesAndShowsTheWinterPanel) {
  ResourceSystem::GetResource(ResourceType::Diamonds)->SetCount(0);
  ResourceSystem::GetResource(ResourceType::Snowflake)->SetCount(0);
  RunSeconds(60);
  // The snowflakes come on top of the usual 30 diamonds, while the winter panel takes the place of
  // the usual one.
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), 30);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Snowflake)->Count(), 20);
  EXPECT_EQ(World::FindAll<WinterEvent>().size(), 1u);
  EXPECT_TRUE(World::FindAll<DjGameWinPanel>().empty());
  EXPECT_EQ(StoredScores(), 1);  // the score is stored all the same
}

}  // namespace
}  // namespace DanceClub::DJGame

namespace DanceClub::DJGame {
namespace {

TEST(DJTimeline, EntriesDueTogetherGoOutOnSuccessiveFramesAndOneLeftBehindOnTheNext) {
  LoadTestScene(R"([{node: Game, TrackManager: {OffsetTime: 1, track: [{Track: {Sound: DJ Neon Tune, LoopCount: 1,
      SoundsSettings: [{Type: First, Time: 2}, {Type: Second, Time: 2}, {Type: Third, Time: 2}, {Type: None, Time: 1}]}}]}}])",
                "minigames/dance/dj");
  const Ref<TrackManager> tracks = World::Find<TrackManager>();
  std::vector<std::pair<int64_t, LineType>> fired;
  // Keeps the frame number with each entry, because the point is that no two go out in the same
  // frame.
  tracks->SetClip.Add(tracks, [&](LineType type, float) { fired.emplace_back(Clock::Frame(), type); });
  EXPECT_EQ(tracks->Init(), 0);
  // 0.9 + 1 = 1.9 s, just short of the first three entries at 2 s. The last entry is due at 1 s
  // but stands behind them in the list, so it has not gone out either.
  RunSeconds(1);  // the clock started at 0.9 s
  EXPECT_TRUE(fired.empty());
  RunSeconds(0.5);
  ASSERT_EQ(fired.size(), 4u);
  constexpr std::array kLanes{LineType::First, LineType::Second, LineType::Third, LineType::None};
  for (int entry = 0; entry < 4; ++entry) {
    // One entry a frame in list order: the three due at 2 s, then the overdue one in the frame
    // after them.
    EXPECT_EQ(fired[entry].first, fired[0].first + entry);
    EXPECT_EQ(fired[entry].second, kLanes[entry]);
  }
}

// One board a track, and a lane for each note: content that asks for more is refused when it is checked, not at the
// end of a game.
TEST(DJContent, MoreTracksThanBoardsOrANoteBeyondTheLanesIsRefused) {
  // Writes a scene with two lanes and the given number of tracks, each with a single note of the
  // given type. The doubled braces come out as single ones in the text.
  const auto game = [](int tracks, const char* lane) {
    std::string list;
    for (int track = 0; track < tracks; ++track)
      list += fmt::format("{}{{DJGame::Track: {{Sound: DJ Neon Tune, SoundsSettings: [{{Type: {}, Time: 2}}]}}}}",
                          track ? ", " : "", lane);
    return fmt::format(
        R"(- {{node: Lanes, children: [{{node: A, DJGame::Line: {{}}}}, {{node: B, DJGame::Line: {{}}}}]}}
- {{node: Game, DJGame::TrackManager: {{track: [{}]}}, DJGameController: {{lines: /Lanes/*, trackManager: .}}}})",
        list);
  };
  // The largest content that passes: four tracks for four boards, and a note for the second of two
  // lanes.
  NodeBuilder().Check(Data::FromYaml(game(4, "Second"), "dj.scene.yaml"));
  // The expected error is announced before the check that raises it, here and below.
  ExpectError("has 5 tracks");
  NodeBuilder().Check(Data::FromYaml(game(5, "First"), "dj.scene.yaml"));
  ExpectError("flies down lane 3, and there are 2 lanes");
  NodeBuilder().Check(Data::FromYaml(game(1, "Third"), "dj.scene.yaml"));
  // This controller lists no lines at all, and even a note of type None needs one: the message
  // counts its lane as 1.
  ExpectError("flies down lane 1, and there are 0 lanes");
  NodeBuilder().Check(Data::FromYaml(
      "[{node: Game, DJGame::TrackManager: {track: [{DJGame::Track: {SoundsSettings: [{Type: None, Time: 2}]}}]}, "
      "DJGameController: {trackManager: .}}]",
      "dj.scene.yaml"));
}

}  // namespace
}  // namespace DanceClub::DJGame
