/*
 * Checks that resource counts are kept in the settings, that counters on the screen catch up with
 * them, that items are paid for once, and that a scene shows what fits the running event. The
 * stored count and the count a ResourceView shows are separate: Add and SetCount change the first,
 * while Accrue and ForceUpdateAll bring the second along. Tests that set no count of their own
 * start from 100 diamonds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/settings.h"
#include "gameflow/content_items/content_item.h"
#include "gameflow/currencies/resource_item.h"
#include "gameflow/currencies/resource_view.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "gameflow/seasons/event_holder.h"
#include "support/support.h"
#include "support/touch.h"
#include "toolkit/patterns/guid.h"

namespace {

Resource& Diamonds() { return *ResourceSystem::GetResource(ResourceType::Diamonds); }

// The hat sits in the middle of the canvas, which is why the tests tap at 640, 360. Its Icon
// serves as the price panel and disappears with the purchase.
constexpr std::string_view kShop = R"(
  - {node: Camera, Camera: {}, at: [0, 0, -10]}
  - node: Hud
    Canvas: {}
    children:
      - {template: gameflow/diamond_counter}
      - node: Hat
        template: ui/round_button
        Button: {clicked: .:ContentItem.Click}
        UniqueID: {id: hat}
        ResourceBilling: {price: 60}
        ContentItem: {type: Paid, uniqueID: ., resourceBilling: ., pricePanel: ./Icon})";

TEST(Currencies, AreStoredUnderTheirKeysAndSurviveADamagedStamp) {
  Settings::SetInt("ResourceCount-Diamonds", 120);
  Settings::SetText("ResourceGUID-Diamonds", "rubbish");
  // A stamp that cannot be read counts as the empty one, and the next change of the count writes a
  // proper one.
  EXPECT_EQ(Diamonds().Guid(), kEmptyGuid);
  Diamonds().Add(-25);
  EXPECT_EQ(Settings::GetInt("ResourceCount-Diamonds"), 95);
  EXPECT_EQ(Settings::GetInt("ResourcePrevCount-Diamonds"), 120);
  EXPECT_NE(Settings::GetText("ResourceGUID-Diamonds"), kEmptyGuid);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Snowflake)->Count(), 0);
  EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Sun)->Count(), 100);
}

TEST(Counters, EndOnTheStoredCountForAnyAmount) {
  LoadTestScene(kShop);
  const Ref<ResourceView> view = World::Find<ResourceView>();
  for (const int amount : {0, 1, 3, 10, 15, 21, 42, 53, 999, 123457}) {
    const int before = Diamonds().Count();
    Diamonds().Add(amount);
    ResourceViewInteractive::Accrue(amount, ResourceType::Diamonds, Vec3(0));
    // No counter in this scene shows snowflakes, so this request may not add to the flying items
    // counted below.
    ResourceViewInteractive::Accrue(7, ResourceType::Snowflake, Vec3(0));
    RunSeconds(1);
    EXPECT_EQ(view->TextCount(), before);
    // One item flies for each unit up to ten: 3 gives 3, and 123457 still gives 10. The text waits
    // for them to arrive.
    EXPECT_EQ(std::ssize(World::FindAll<ResourceItem>()), std::min(amount, 10));
    RunSeconds(1.3);
    EXPECT_EQ(view->TextCount(), before + amount);
  }
  // After all ten rounds there are ten items, inactive ones included, so they are reused and not
  // created anew.
  EXPECT_EQ(World::FindAll<ResourceItem>(Inactive::Include).size(), 10u);
}

TEST(Counters, OneThatSlidesHidesAfterTheLastRequest) {
  LoadTestScene(R"(
    - {node: Hud, Canvas: {}, children: [{template: gameflow/diamond_counter, ResourceViewInteractive: {ignoreShowHideState: false}}]})");
  for (int request = 0; request < 2; ++request) {
    ResourceViewInteractive::Accrue(5, ResourceType::Diamonds, Vec3(0));
    RunSeconds(1);
  }
  // Two seconds after the first request its hide must not have happened, because the second
  // request put it off.
  EXPECT_EQ(World::Find<ShowHideState>()->CurrentState(), ShowHideState::State::Visible);
  RunSeconds(1.2);
  EXPECT_EQ(World::Find<ShowHideState>()->CurrentState(), ShowHideState::State::Hidden);
  // Nothing was added to Diamonds() here: Accrue alone moves the text, 100 + 5 + 5.
  EXPECT_EQ(World::Find<ResourceView>()->TextCount(), 110);
}

TEST(ContentItems, AreSoldOnceAndOnlyToThoseWhoCanPay) {
  Diamonds().SetCount(59);
  LoadTestScene(kShop);
  const auto item = World::Find<Common::ContentItem>();
  int successes = 0;
  item->OnSucceededClick().Add(item, [&] { ++successes; });
  TapAt({640, 360});
  EXPECT_FALSE(item->IsItemBought());

  Diamonds().SetCount(130);
  ResourceView::ForceUpdateAll();
  TapAt({640, 360});
  // The first tap buys the hat for 60. OnSucceededClick reports the second one, on an item already
  // owned, and 130 - 60 = 70 shows that it cost nothing more.
  EXPECT_EQ(successes, 0);
  TapAt({640, 360});
  EXPECT_EQ(successes, 1);
  RunSeconds(1.4);
  EXPECT_EQ(Diamonds().Count(), 70);
  EXPECT_EQ(World::Find<ResourceView>()->TextCount(), 70);
  EXPECT_FALSE(World::FindNode("Hat/Icon"));
}

TEST(ContentItems, APurchaseSurvivesAKillStraightAfterIt) {
  const auto folder = TestFolder();
  const auto buyAndDie = [&] {
    Settings::Open(folder);
    LoadTestScene(kShop);
    World::Find<Common::ContentItem>()->Click();
    // _exit runs no destructors and no exit handlers, so the purchase must already be on disk when
    // Click returns. The death test runs this in a child process, and the parent then reads the
    // folder afresh.
    _exit(0);
  };
  ASSERT_EXIT(buyAndDie(), testing::ExitedWithCode(0), "");
  Settings::Open(folder);
  EXPECT_EQ(Diamonds().Count(), 40);
  EXPECT_TRUE(Settings::Has("Content Item - hat"));
}

TEST(ContentItems, ADollIsPaidForOnce) {
  LoadTestScene(R"(
    - node: Doll
      ResourceBilling: {price: 30}
      MasterCharacterPurchasedItem: {character: Zuri}
      CharacterContentItem: {type: Vip, resourceBilling: ., character: .})");
  for (int click = 0; click < 3; ++click) World::Find<Common::ContentItem>()->Click();
  EXPECT_EQ(Diamonds().Count(), 70);
}

TEST(Seasons, ASceneShowsOnlyTheRunningEventsThings) {
  for (const EventValueType event : ValuesOf<EventValueType>()) {
    EventHolder::SetEvent(event);
    LoadTestScene(R"(
      - {node: Tree}
      - {node: Palm}
      - {node: Season, SceneEventInitializer: {eventValueType: WinterEvent, eventObjects: /Tree, needToOffObjects: /Palm}})");
    EXPECT_EQ(bool(World::FindNode("Tree")), event == EventValueType::WinterEvent);
    // Palm is tied to NoEvent and not to winter being off, so under an event other than winter
    // both nodes are hidden.
    EXPECT_EQ(bool(World::FindNode("Palm")), event == EventValueType::NoEvent);
  }
}

}  // namespace
