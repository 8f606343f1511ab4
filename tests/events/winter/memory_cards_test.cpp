// The memory cards on a small table of their own: how the deals grow, how two turned cards are compared, what the
// hint points at, and the clock's sounds and its pay.
#include "engine/scene/world.h"
#include "events/winter/memory_cards/find_pair.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/flights/seen_places.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "support/support.h"

namespace Game::Winter::FindPair {
namespace {

constexpr char kFolder[] = "events/winter/memory_cards";

// A dealer of `pictures` pictures, its pairs and its hint, and the missions that deal again and again.
void LoadTable(int pictures, int pairs, const std::string& timer = "timerDuration: 1000") {
  std::string data;
  for (int i = 0; i < pictures; ++i) data += fmt::format("{}{{Index: {}, Sprite: wc_card_face}}", i ? ", " : "", i);
  LoadTestScene(fmt::format(R"(
- node: Deals
  MissionControllerLooped: {{missionSequence: ./*, loopEnterIndex: 0, loopExitIndex: 2, loopsCount: 100}}
  children:
    - {{node: Deal, InitCardMission: {{cardsSpawner: /Game}}}}
    - {{node: Ready, InitManagerMission: {{cardsManager: /Game}}}}
    - {{node: Find, FindAllPairsMission: {{cardsManager: /Game}}}}
- node: Game
  CardsSpawner: {{cardTemplate: card, cardsParent: /Hud/Cards, numberOfPairs: {}, cardData: [{}]}}
  CardsManager: {{cardsSpawner: ., singleSoundComponent: ., findCorrectPairSound: SFX_card_pair}}
  FindPairHelper: {{cardsManager: ., cardsSpawner: ., timeToHelp: 5}}
  Timer: {{singleSoundComponent: ., {}}}
  SingleSound: {{}}
- {{node: Hud, Canvas: {{}}, children: [{{node: Cards, UiRect: {{}}, Layout: {{flow: grid}}}}]}}
)",
                            pairs, data, timer),
                kFolder);
}

Ref<CardsSpawner> Spawner() { return World::Find<CardsSpawner>(); }
Ref<CardsManager> Pairs() { return World::Find<CardsManager>(); }

bool Turnable(const Ref<Card>& card) { return card->Interactable() && card->GetButton()->interactive; }

// The two cards of each picture, in deal order.
std::map<int, std::vector<Ref<Card>>> ByPicture() {
  std::map<int, std::vector<Ref<Card>>> cards;
  for (const Ref<Card>& card : Spawner()->Cards()) cards[card->Index()].push_back(card);
  return cards;
}

void FindEveryPair() {
  for (auto& [index, two] : ByPicture()) {
    two[0]->OnCardClicked();
    two[1]->OnCardClicked();
    RunSeconds(0.7);
  }
}

TEST(MemoryCards, DealsGrowByAPairUpToFourEachPictureTwiceAndShowOneCardEveryFifthOfASecond) {
  LoadTable(8, 1);
  RunFrames(1);
  for (const int pairs : {2, 3, 4, 4}) {
    SCOPED_TRACE(pairs);
    const std::vector<Ref<Card>> cards = Spawner()->Cards();
    ASSERT_EQ(cards.size(), static_cast<size_t>(2 * pairs));
    for (const auto& [index, two] : ByPicture()) EXPECT_EQ(two.size(), 2u) << index;
    EXPECT_FALSE(std::ranges::any_of(cards, Turnable)) << "locked until all are shown";
    RunSeconds(CardsSpawner::kRevealStep * static_cast<float>(cards.size()) - 0.1f);
    EXPECT_FALSE(std::ranges::any_of(cards, Turnable));
    RunSeconds(0.15);
    EXPECT_TRUE(std::ranges::all_of(cards, Turnable));
    FindEveryPair();
    // The last pair, up 0.6 s after its tap, counts a second later, and the next deal comes at once.
    RunSeconds(0.8);
    EXPECT_EQ(Spawner()->Cards(), cards);
    int frames = 0;
    while (Spawner()->Cards() == cards && frames < 30) RunFrames(1), ++frames;
    EXPECT_LT(frames, 30);
    for (const Ref<Card>& card : cards) EXPECT_FALSE(card) << "the next deal takes the old cards away";
  }
}

TEST(MemoryCards, TooFewPicturesDealNothingAndTheClockStillEnds) {
  ExpectError("Недостаточно данных");
  LoadTable(3, 4, "timerDuration: 2");
  RunSeconds(2.2);
  EXPECT_TRUE(Spawner()->Cards().empty());
  EXPECT_TRUE(World::Find<WinterEvent>());
}

TEST(MemoryCards, TwoCardsTurnedAreComparedOnceBothAreUpAndNothingElseTurnsMeanwhile) {
  LoadTable(8, 1);
  RunSeconds(1);
  const auto cards = ByPicture();
  ASSERT_EQ(cards.size(), 2u);
  const std::vector<Ref<Card>>&one = cards.begin()->second, &other = cards.rbegin()->second;
  const Ref<Card> a = one[0], a2 = one[1], b = other[0], b2 = other[1];

  // A wrong pair: once both are up they turn back, and every card is free at once.
  a->OnCardClicked();
  RunSeconds(0.7);
  EXPECT_TRUE(a->IsFaceUp());
  EXPECT_TRUE(Turnable(b)) << "the first card alone compares nothing";
  b->OnCardClicked();
  EXPECT_FALSE(Turnable(a2) || Turnable(b2)) << "no third card while two are shown";
  RunSeconds(0.61);
  EXPECT_FALSE(a->IsFaceUp() || b->IsFaceUp());
  EXPECT_TRUE(Turnable(a) && Turnable(b) && Turnable(a2)) << "free while they are still turning back";

  // A right pair: it fades, is out of play, and counts a second later.
  a->OnCardClicked();
  a2->OnCardClicked();
  RunSeconds(0.65);
  EXPECT_FALSE(a->Interactable() || a2->Interactable());
  for (const Ref<Card>& card : {a, a2}) {
    EXPECT_FALSE(card->GetNode()->FindChild("Back")->IsActive())
        << "it fades as one picture, not its face over its back";
  }
  EXPECT_TRUE(b->GetNode()->FindChild("Back")->IsActive());
  EXPECT_TRUE(Turnable(b));
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_card_pair"));
  EXPECT_EQ(Pairs()->PairsFound(), 0);
  RunSeconds(CardsManager::kPairCountDelay);
  EXPECT_EQ(Pairs()->PairsFound(), 1);
}

Ref<QEL_Tutorials::Finger> ShownFinger() {
  for (const Ref<QEL_Tutorials::Finger>& one : World::FindAll<QEL_Tutorials::Finger>()) {
    if (one->GetNode()->IsActive()) return one;
  }
  return {};
}

TEST(MemoryCards, TheHintPointsAtTheFirstCardInPlayAndAtNothingWhenNoneIs) {
  LoadTable(8, 1);
  RunSeconds(1);
  const Ref<Card> first = Spawner()->Cards().front();
  RunSeconds(5.2);
  const auto shown = ShownFinger;
  ASSERT_TRUE(shown());
  EXPECT_LT(glm::distance(Vec2(shown()->GetNode()->Position()), Vec2(WorldPlaceOf(first->GetNode()))), 0.01f);

  // Every pair found: till the next deal there is no card to point at.
  FindEveryPair();
  World::Find<FindPairHelper>()->HelpClickCard();
  EXPECT_FALSE(shown());
}

// Time up, as the game's own scene binds it: the deals and the hint end with the clock.
std::string TimeUpAfter(float seconds) {
  return fmt::format(
      R"(timerDuration: {}, OnTimerFinished: [StopHelp, {{call: ".:FindPairHelper.SetEnabled", with: false}},
         {{call: "/Deals:MissionControllerLooped.SetEnabled", with: false}}])",
      seconds);
}

TEST(MemoryCards, ATimeUpWhileADealIsShownLeavesNoHintOverThePanel) {
  LoadTable(8, 1, TimeUpAfter(0.3f));
  RunSeconds(1);
  ASSERT_TRUE(World::Find<WinterEvent>());
  RunSeconds(2 * 5.2);
  EXPECT_FALSE(ShownFinger());
}

TEST(MemoryCards, ATimeUpBetweenTheLastPairAndItsCountDealsNoMore) {
  LoadTable(8, 1, TimeUpAfter(2.8f));
  RunSeconds(1);
  const std::vector<Ref<Card>> cards = Spawner()->Cards();
  FindEveryPair();
  RunSeconds(0.5);
  ASSERT_TRUE(World::Find<WinterEvent>());
  ASSERT_EQ(Pairs()->PairsFound(), 1) << "the last pair is not counted yet";
  RunSeconds(2);
  EXPECT_EQ(Spawner()->Cards(), cards) << "no deal under the panel";
}

TEST(MemoryCards, TheClockWarnsCountsTheLastSecondsAndPaysTwentyWithNoPairFound) {
  // A warning longer than all the time there is plays in the first frame.
  LoadTable(8, 1,
            "timerDuration: 4, warningTimeSound: Winter Cards Tune, "
            "warningTimeSeconds: [SFX_cards_three, SFX_cards_two, SFX_cards_one]");
  const int before = ResourceSystem::GetResource(ResourceType::Snowflake)->Count();
  RunFrames(2);
  EXPECT_THAT(Recorded("sound"), testing::Contains("Winter Cards Tune"));
  RunSeconds(1.1);
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_cards_three"));
  EXPECT_THAT(Recorded("sound"), testing::Not(testing::Contains("SFX_cards_two")));
  RunSeconds(1);
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_cards_two"));
  EXPECT_FALSE(World::Find<WinterEvent>());
  RunSeconds(2);
  EXPECT_EQ(World::Find<Timer>()->TimeLeft(), 0);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Snowflake)->Count(), before + Timer::kReward);
  EXPECT_EQ(World::FindAll<WinterEvent>().size(), 1u);
  EXPECT_EQ(World::Find<Timer>()->PreviousScene(), Scenes::Map) << "from no scene of ours, back to the map";
}

}  // namespace
}  // namespace Game::Winter::FindPair
