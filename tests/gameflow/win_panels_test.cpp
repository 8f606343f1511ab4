/*
 * Opens the panels that follow a game and checks the rewards they store, the counts they show and
 * when the player may leave; the leaderboards' scores, the countdown and the choice of an opponent
 * are tested along with them. A stored count changes at once, while the counter on a panel climbs
 * to it over seconds, so tests read the two separately. Several waits stop just before and just
 * after a change to pin down its moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gameflow/flights/collector_counter_view.h"
#include "gameflow/rounds/characters_preview.h"
#include "gameflow/rounds/countdown.h"
#include "gameflow/seasons/event_holder.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "services/ads/ads_manager.h"
#include "services/ads/local_ads.h"
#include "support/support.h"
#include "support/touch.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

int Stored(ResourceType type) { return ResourceSystem::GetResource(type)->Count(); }
// Inactive nodes are found too, so a test can look at a node that its panel has not switched on
// yet.
Ref<Node> Named(std::string_view path) { return World::FindNode(path, Inactive::Include); }
std::string TextOf(Ref<Node> node) { return node->Get<Label>()->text; }
void TapOn(std::string_view path) { TapAt(Vec2(Named(path)->Position())); }

std::vector<int> Results(const ScoreService& scores) {
  std::vector<int> results;
  for (const Score& score : scores.ProvideScore()) results.push_back(score.Result);
  return results;
}

TEST(WinPanels, EveryPanelOpensAndWithoutARewardOffersTheWayOutAtOnce) {
  LoadTestScene("[]");
  ASSERT_EQ(WinPanelFactory::Factories().size(), 32u);
  for (const SimpleWinPanelFactory& factory : WinPanelFactory::Factories()) {
    const Ref<WinPanelBase> panel = WinPanelFactory::CreateWinPanel(factory.WinPanelType(), Scenes::Map, 0);
    // Classes are compared by address, so a panel of a base or derived class does not pass for the
    // one asked for.
    EXPECT_EQ(&panel->Class(), &factory.WinPanelType());
    RunSeconds(panel.As<LeaderboardWinPanel>() ? 3 : 0.7);
    EXPECT_EQ(Named("Leave")->LocalScale().x, 1) << factory.WinPanelType().name;
    // The old panel has to be gone before the next round, or Named could find its Leave button in
    // place of the new one.
    panel->GetNode()->Destroy();
    RunFrames();
  }
}

TEST(WinPanels, EitherButtonDoublesOnceAndOnlyThenCanThePlayerLeave) {
  for (const char* button : {"Double/Button", "Accept"}) {
    LoadTestScene("[]");
    // The 130 already include the reward of 30: the counter starts at 100, and doubling adds
    // another 30 to make 160.
    ResourceSystem::GetResource(ResourceType::Diamonds)->SetCount(130);
    WinPanelFactory::CreateWinPanel<SoccerWinPanel>(Scenes::Map, 30);
    const Ref<CollectorCounterView> counter = World::Find<CollectorCounterView>();
    RunSeconds(2.3);
    EXPECT_EQ(counter->Count(), 100);
    EXPECT_EQ(Named("Leave")->LocalScale().x, 0);

    TapOn(button);
    // The double button is tapped again after either choice, and the reward must not double a
    // second time.
    TapOn("Double/Button");
    EXPECT_EQ(Stored(ResourceType::Diamonds), 160) << button;
    RunSeconds(5.2);
    EXPECT_EQ(TextOf(Named("Amount")), "60");
    EXPECT_EQ(counter->Count(), 160);
    EXPECT_EQ(Named("Leave")->LocalScale().x, 1);
  }
}

TEST(WinPanels, InWinterOrdinaryPanelsPaySnowflakesAndTheEventsOwnDoesNot) {
  LoadTestScene("[]");
  EventHolder::SetEvent(EventValueType::WinterEvent);
  WinPanelFactory::CreateWinPanel<TennisLosePanel>(Scenes::Map, 0);
  WinPanelFactory::CreateWinPanel<WinterEvent>(Scenes::Map, 3);
  // All 5 come from the lose panel, though its own reward is 0. Had the event's panel stored its 3
  // as well, there would be 8.
  EXPECT_EQ(Stored(ResourceType::Snowflake), 5);
}

TEST(WinPanels, TheConfirmButtonPaysWhatItsPanelAnnounces) {
  LoadTestScene(R"(
    - node: Hud
      Canvas: {}
      children: [{node: Done, template: gameflow/confirm_button, active: true, ConfirmButton: {isEvent: true}}])");
  RunFrames();
  TapOn("Done");
  // Outside the event a button marked isEvent opens no panel.
  EXPECT_FALSE(World::Find<WinPanelBase>());

  EventHolder::SetEvent(EventValueType::WinterEvent);
  TapOn("Done");
  TapOn("Done");
  // The second tap may neither open another panel nor pay again.
  EXPECT_EQ(World::FindAll<WinterEvent>().size(), 1u);
  EXPECT_EQ(Stored(ResourceType::Snowflake), 20);
  // The 20 are stored at once, while the panel's counter still shows the count before the reward.
  EXPECT_EQ(World::Find<CollectorCounterView>()->Count(), 0);
}

TEST(WinPanels, ALeaderboardShowsTimesAndMarksANewRecord) {
  LoadTestScene("[]");
  const ScoreService scores("Times", &ScoreContainerHandlers::LeaderboardGameTimeScoreHandler);
  const Score own("Mika", 75);
  scores.RegisterScore({"Lola", 90});
  scores.RegisterScore(own);
  WinPanelFactory::CreateWinPanel<SnakeTimeLeaderboardWinPanel>(Scenes::Map, 10)->Initialize(scores, own);
  RunSeconds(2.2);

  std::vector<std::string> rows;
  for (const Ref<Node>& row : Named("Rows")->Children())
    rows.push_back(TextOf(row->FindChild("Name")) + TextOf(row->FindChild("Score")));
  // The shorter time ranks first: 75 seconds read 01:15 and 90 read 01:30. Name and score are
  // joined without a gap, so an empty place is a run of dashes around the colon.
  EXPECT_THAT(rows, ElementsAre("Mika:01:15", "Lola:01:30", "-----:--", "-----:--"));
  EXPECT_TRUE(Named("NewRecord")->IsActive());
  EXPECT_FALSE(Named("Gift")->IsActive());
  RunSeconds(1);
  EXPECT_TRUE(Named("Gift")->IsActive());
}

TEST(Scores, ANewResultAlwaysEntersAndIsStoredInTheKnownForm) {
  const ScoreService scores("Points", &ScoreContainerHandlers::LeaderboardGameScoreHandler);
  // Stored text that cannot be parsed counts as an empty list, and the next result replaces it.
  Settings::SetText("Points", "{damaged");
  const Score first("Zuri", 70);
  scores.RegisterScore(first);
  EXPECT_EQ(Settings::GetText("Points"),
            R"({"Scores":[{"OwnerName":"Zuri","Result":70,"<GUID>k__BackingField":")" + first.GUID + R"("}]})");

  for (const int result : {90, 60, 80, 10}) scores.RegisterScore({"Zuri", result});
  // Four places are kept. 90, 80, 70 and 60 fill them, and then 10 enters in place of 60 although
  // it is lower. The next result, 85, pushes out the 10.
  EXPECT_THAT(Results(scores), ElementsAre(90, 80, 70, 10));
  scores.RegisterScore({"Zuri", 85});
  EXPECT_THAT(Results(scores), ElementsAre(90, 85, 80, 70));
}

TEST(Countdown, TicksWhistlesAndCanBeRunAgain) {
  LoadTestScene("- {template: gameflow/countdown}");
  const Ref<Countdown> countdown = World::Find<Countdown>();
  int completed = 0;
  countdown->OnComplete.Add(countdown, [&] { ++completed; });
  for (int run = 1; run <= 2; ++run) {
    countdown->Activate();
    RunSeconds(2.8);
    // A run takes about three seconds: not complete at 2.8, complete at 3.2. Each gives three
    // ticks and one whistle, hence 6 and 2 over both runs.
    EXPECT_EQ(completed, run - 1);
    RunSeconds(0.4);
    EXPECT_EQ(completed, run);
  }
  EXPECT_THAT(Recorded("sound"), Contains("sfx_countdown").Times(6));
  EXPECT_THAT(Recorded("sound"), Contains("sfx_whistle").Times(2));
}

TEST(Countdown, ShowsAHiddenBannerOnlyWhileItRuns) {
  Platform::SetAds(AdSupply::All);
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  LoadTestScene("- {template: gameflow/countdown}");
  AdsManager::HideSmallBanner();
  World::Find<Countdown>()->Activate();
  RunSeconds(1);
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
  RunSeconds(3);
  // The banner was hidden before the run, so the countdown has to hide it again when it is done.
  EXPECT_FALSE(AdsManager::GetBannerVisible());
}

TEST(Versus, RollsThroughTheOthersAndStopsOnTheOpponent) {
  LoadTestScene("- {node: Versus, template: gameflow/versus}");
  const Ref<CharactersPreview> versus = World::Find<CharactersPreview>();
  std::optional<Character> chosen;
  versus->Complete.Add(versus, [&](Character opponent) { chosen = opponent; });
  versus->Activate();
  RunSeconds(4);
  // An assertion that ends the test, because chosen is dereferenced below.
  ASSERT_TRUE(chosen);
  EXPECT_EQ(CharactersSkeletonDataAssetLoader::GetConfig(*chosen)->LocationType, LocationType::SPORT_CLUB);
  EXPECT_EQ(TextOf(Named("Opponent/Plate/Name")), CharactersSkeletonDataAssetLoader::GetInitialSkin(*chosen).Name());
  EXPECT_THAT(Recorded("sound"), Contains("counter1").Times(testing::Ge(5)));
  // The preview switches its own node off once it has reported the opponent.
  EXPECT_FALSE(Named("Versus")->IsActive());
}

}  // namespace
