// The winter panel's decorations, gifts and calendar, against the catalogues that ship.
#include <gmock/gmock.h>

#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "events/winter/progress/date_check.h"
#include "events/winter/progress/inventory.h"
#include "events/winter/reception/daily_reward.h"
#include "events/winter/reception/decor_gift.h"
#include "events/winter/reception/decor_sets.h"
#include "events/winter/reception/tree_decor.h"
#include "events/winter/reception/winter_catalogues.h"
#include "gameflow/currencies/resource.h"
#include "support/support.h"

namespace {

using namespace Infrastructure;
using namespace Infrastructure::Services;
using namespace Game::WinterEventReception;
using DailyReward::DailyRewardManager;

// The bootstrapper's node is written first, and creation follows file order, so it is up before
// the nodes under test. Those nodes go in as an argument to fmt, so their braces are not doubled.
void StartWinter(std::string_view nodes) {
  LoadTestScene(fmt::format("[{{node: Winter, WinterReception::WinterEventBootstraper: {{}}}}, {}]", nodes),
                "events/winter");
}

int Held(const std::string& id) { return InventoryService::GetItemQuantity(id); }

// The press stays at the origin, so x is also the distance the finger has travelled.
FingerEvent At(float x) { return {.position = {x, 0}, .press_position = {0, 0}}; }

TEST(WinterDecor, ASwipeOfMoreThanAPixelLiftsItsDecorationOnceADrag) {
  StartWinter("{node: Entry, UiRect: {}, WinterDecor: {}}");
  const auto entry = World::FindNode("Entry")->Get<WinterDecor>();
  std::vector<std::string> lifted;
  const auto listen = [&](const Ref<WinterDecor>& decor) {
    // The listener may be handed a null item; it is noted as "none" so that such a lift would be
    // seen in the list and not crash the test.
    decor->OnSwipeDecorElement.Add(
        decor, [&](DecorChristmasTreeType, const ItemConfig* item) { lifted.push_back(item ? item->Id : "none"); });
  };
  listen(entry);
  entry->Init("ball_red", DecorChristmasTreeType::Ball);

  entry->OnDragBegin(At(0.5f));
  // Exactly one pixel is not yet a swipe, 1.5 is. The move on to 40 belongs to the same drag and
  // lifts nothing more, while a new drag may lift again.
  entry->OnDrag(At(1));
  EXPECT_THAT(lifted, testing::IsEmpty());
  entry->OnDrag(At(1.5f));
  entry->OnDrag(At(40));
  entry->OnDragEnd(At(40));
  EXPECT_THAT(lifted, testing::ElementsAre("ball_red"));
  entry->OnDragBegin(At(0));
  entry->OnDrag(At(3));
  EXPECT_THAT(lifted, testing::ElementsAre("ball_red", "ball_red"));

  // An id that the catalogue lacks lifts nothing.
  entry->Init("snowball", DecorChristmasTreeType::Ball);
  // The drag before is still open and has had its lift. Without ending it here, the next moves
  // would prove nothing about the unknown id.
  entry->OnDragEnd(At(3));
  entry->OnDragBegin(At(0));
  entry->OnDrag(At(30));
  EXPECT_THAT(lifted, testing::SizeIs(2));
}

TEST(WinterDecorGift, TheDecorationIsThePlayersAndStoredTheMomentTheGiftIsGiven) {
  StartWinter(R"({node: Gift, OpenDecorGift: {body: ./Body, button: ./Body/Tap, ballOpenSound: winter_gift_open},
      children: [{node: Body, children: [{node: Tap, UiRect: {}, Button: {}}]}]})");
  const auto gift = World::FindNode("Gift")->Get<OpenDecorGift>();
  // The count is compared with what was held before, so the test does not depend on an empty
  // inventory.
  const int before = Held("star_ice");
  ASSERT_TRUE(gift->OpenDecor({"star_ice"}, 1));
  EXPECT_EQ(Held("star_ice"), before + 1);
  // The gift has not been tapped yet: the decoration must already be in the stored progress, so
  // that leaving the game now would not lose it.
  EXPECT_THAT(Settings::GetText(SaveLoadService::ProgressKey), testing::HasSubstr("star_ice"));
  EXPECT_TRUE(gift->IsShown());

  // Opened: shown, then gone, and given no second time.
  gift->GiftClick();
  // The second tap comes while the gift is opening. It must neither play the sound again nor add
  // another decoration.
  gift->GiftClick();
  RunSeconds(3);
  EXPECT_FALSE(gift->IsShown());
  EXPECT_EQ(Held("star_ice"), before + 1);
  EXPECT_THAT(Recorded("sound"), testing::Contains("winter_gift_open").Times(1));

  // An unknown id is refused before anything is shown.
  EXPECT_FALSE(gift->OpenDecor({"snowball"}, 0));
  EXPECT_FALSE(gift->IsShown());
}

TEST(WinterTree, APlacedDecorationIsSpentAndRememberedByItsPlaceAlone) {
  // The places are collected from the tree's children, and each gets its index and kind through
  // the template's parameters.
  StartWinter(R"({node: Tree, TreeDecor: {decorPositions: ./*}, children: [
      {node: A, template: winter_decor_place, with: {index: 0, kind: Ball}},
      {node: B, template: winter_decor_place, with: {index: 1, kind: Ball}},
      {node: C, template: winter_decor_place, with: {index: 2, kind: Star}}]})");
  InventoryService::AddItem("ball_red", 2);
  const auto tree = World::FindNode("Tree")->Get<TreeDecor>();
  // Placing takes one of the two balls from the inventory and stores the id under the place's
  // index, here 1.
  tree->PlacedCorrectly(1, DecorChristmasTreeType::Ball, *InventoryService::GetItemConfig("ball_red"));
  EXPECT_EQ(Held("ball_red"), 1);
  EXPECT_EQ(GameEventService::GetTreeDecor(1), "ball_red");
  EXPECT_TRUE(Settings::Has(TreeDecor::FirstTimeSetDecorKey));
  const auto shown = [&](int place) {
    // This reads the element's own active flag, so the state of its parents plays no part.
    return tree->DecorPositions()[place]->DecorElement()->GetNode()->IsSelfActive();
  };
  EXPECT_FALSE(shown(0));
  EXPECT_TRUE(shown(1));

  // A place the tree lacks, or an item the catalogue lacks, is passed over when the tree is dressed again.
  GameEventService::SetTreeDecor(7, "ball_red");
  // No star_gold was added to the inventory here. LoadDecors goes by what is stored for the place,
  // and having met place 7 it must still dress place 2.
  GameEventService::SetTreeDecor(2, "star_gold");
  tree->LoadDecors();
  EXPECT_TRUE(shown(2));
}

TEST(WinterCatalogues, ASetMustExistAndHoldOnlyKnownDecorations) {
  // Sets 0 and 3 are the two ends of the valid range; the numbers just outside it, -1 and 4, must
  // throw.
  EXPECT_NO_THROW(CheckDecorationSet(0));
  EXPECT_NO_THROW(CheckDecorationSet(3));
  EXPECT_THROW(CheckDecorationSet(4), std::runtime_error);
  EXPECT_THROW(CheckDecorationSet(-1), std::runtime_error);
}

// Three days, one of each kind: 10 snowflakes, a box whose Type names decoration set 1, and an
// outfit piece named by its path. Body starts inactive, so finding it active later means that the
// calendar opened it by itself.
constexpr char kCalendar[] = R"({node: Calendar, DailyRewardManager: {
    rewards: [{Reward: ./Days/D1, RewardDayType: Currency, Type: Snowflake, Count: 10},
              {Reward: ./Days/D2, RewardDayType: RewardBox, Type: "1"},
              {Reward: ./Days/D3, RewardDayType: Cloth, Type: outfits/outfit_winter/outfit_1_winter}],
    claimButton: ./Claim, closeButton: ./Close, body: ./Body, openDecorGift: ../Gift},
  children: [{node: Body, active: false}, {node: Claim, UiRect: {}, Button: {}}, {node: Close, UiRect: {}, Button: {}},
    {node: Days, children: [{node: D1, DailyRewardDayReward: {}}, {node: D2, DailyRewardDayReward: {}},
                            {node: D3, DailyRewardDayReward: {}}]}]},
  {node: Gift, OpenDecorGift: {body: ./Body}, children: [{node: Body}]})";

Ref<DailyRewardManager> OpenCalendar() {
  // IsShown is static and outlives the scene. It is cleared so that a calendar shown by an earlier
  // call does not decide what happens in this one.
  DailyRewardManager::IsShown = false;
  StartWinter(kCalendar);
  // The window is not up at once after loading, so callers ask about it only after these 0.6
  // seconds.
  RunSeconds(0.6);
  return World::FindNode("Calendar")->Get<DailyRewardManager>();
}

// A closed window is an inactive node, which a plain search would miss, hence Inactive::Include.
bool WindowUp() { return World::FindNode("Calendar/Body", Inactive::Include)->IsSelfActive(); }

TEST(WinterCalendar, EachClaimStoresTheNextDayWithItsRewardAndTheCooldownStartsAgain) {
  Settings::SetInt(DailyRewardManager::LocationTutorialKey, 1);
  // Settings have to be written before OpenCalendar, because the calendar takes its day from them
  // as it starts.
  Settings::SetInt(DailyRewardManager::EventClaimProgress, -3);  // taken as the first day
  const auto calendar = OpenCalendar();
  ASSERT_TRUE(WindowUp());
  EXPECT_EQ(calendar->CurrentDayIndex(), 0);
  const int snowflakes = ResourceSystem::GetResource(ResourceType::Snowflake)->Count();
  calendar->ClaimReward();
  calendar->ClaimReward();  // the button is off after the first
  EXPECT_FALSE(WindowUp());
  // The difference is 10 and not 20, which shows that the second claim paid nothing.
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Snowflake)->Count(), snowflakes + 10);
  // The stored number is the index of the next day, counted from the first day taken as 0, so it
  // is 1 and not -3 + 1 = -2.
  EXPECT_EQ(Settings::GetInt(DailyRewardManager::EventClaimProgress), 1);
  // False means that the cooldown is still running. Its start is looked for in the stored progress
  // too, so it survives a restart.
  EXPECT_FALSE(DateCheckService::CheckCooldown("EventDailyReward", DailyRewardManager::_cooldownTime));
  EXPECT_THAT(Settings::GetText(SaveLoadService::ProgressKey), testing::HasSubstr("EventDailyReward"));

  // Not again in this run, whatever the clock.
  OpenCalendar();
  EXPECT_FALSE(WindowUp());
}

TEST(WinterCalendar, AGiftDayGivesItsDecorationAtTheClaimAndAnOutfitDayOwnsThePiece) {
  Settings::SetInt(DailyRewardManager::LocationTutorialKey, 1);
  // Days count from 0, so 1 is the second day, the box with set 1.
  Settings::SetInt(DailyRewardManager::EventClaimProgress, 1);
  auto calendar = OpenCalendar();
  ASSERT_TRUE(WindowUp());
  int set1 = 0;
  // Which piece of the set is given is left open, so the whole set is added up before and after;
  // the claim must raise the sum by exactly one.
  for (const std::string& id : DailyRewardManager::GetDecorIds(1)) set1 += Held(id);
  calendar->ClaimReward();
  int after = 0;
  for (const std::string& id : DailyRewardManager::GetDecorIds(1)) after += Held(id);
  EXPECT_EQ(after, set1 + 1);
  EXPECT_TRUE(World::FindNode("Gift/Body", Inactive::Include)->IsSelfActive());

  // The last day, claimed a whole cooldown later.
  DateCheckService::Remove("EventDailyReward");
  // The scene is loaded anew, so the calendar has to be fetched again. The claim above moved the
  // progress from 1 to 2, which makes this the outfit day.
  calendar = OpenCalendar();
  ASSERT_TRUE(WindowUp());
  calendar->ClaimReward();
  // Owning a piece is a setting of its own, keyed by a fixed prefix and the path given as the
  // day's Type.
  EXPECT_EQ(Settings::GetInt("Content Item - outfits/outfit_winter/outfit_1_winter"), 1);
  EXPECT_EQ(Settings::GetInt(DailyRewardManager::EventClaimProgress), 3);
  // With the cooldown out of the way again, the window can stay shut for one reason only: progress
  // 3 lies past the last day, index 2.
  DateCheckService::Remove("EventDailyReward");
  OpenCalendar();
  EXPECT_FALSE(WindowUp());
}

}  // namespace
