/*
 * Checks the winter event's stored progress from the text upwards: how a record is written and
 * read, what becomes of damaged text, and how items, tree decorations, cooldowns, the reception
 * and the analytics counters behave on top of it. The record held by PersistentProgressService
 * goes through SaveLoadService into the "Progress" text of Settings. Loading a scene with the
 * bootstraper starts the services from that text, so a test that needs a certain text, clock or
 * first-visit flag sets it before the load. Loading such a scene again within a test stands for a
 * later visit.
 */
#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "events/winter/progress/analytics.h"
#include "events/winter/progress/date_check.h"
#include "events/winter/progress/inventory.h"
#include "events/winter/reception/reception.h"
#include "gameflow/seasons/event_holder.h"
#include "support/support.h"

namespace {

using namespace Infrastructure;
using namespace Infrastructure::Services;

// Stamps and cooldowns are counted in ticks, so a wait of twelve hours is written as 12 * kHour.
constexpr int64_t kHour = 3600 * DateCheckService::kTicksPerSecond;

// The keys go in twice, under "_keyValues" and "_keys", and a value belongs to the key at the same
// position. Dictionary("[4]", "[7]") gives {"_keyValues":[4],"_keys":[4],"_values":[7]}.
std::string Dictionary(std::string_view keys, std::string_view values) {
  return fmt::format(R"({{"_keyValues":{0},"_keys":{0},"_values":{1}}})", keys, values);
}

// The result is compared with the saved text character by character, so the order of the sections
// and the lack of spaces matter. The arguments are pasted in as they are, which lets a test pass
// lists of unequal length or of the wrong kind.
std::string Stored(std::string_view inventory, std::string_view decors, std::string_view dates) {
  return fmt::format(
      R"({{"InventoryData":{{"Inventory":{}}},"WinterData":{{"TreeDecors":{}}},"DatesInfo":{{"DateInfoDictionary":{}}}}})",
      inventory, decors, dates);
}

// Two balls, a star and a present, in two sets.
void AddCatalogues() {
  // AddItem refuses an id that is not in this list, so each decoration named in the sets below has
  // to be here as well.
  const auto item = [](const char* id) { return Data(Data::Map{{"Id", id}}); };
  Catalog::Add(
      {"asset", std::string(AssetPath::ItemsDataBase),
       Data::Map{{"ItemsDatabase", Data::Map{{"ItemsConfigs", Data::List{item("Ball_Red"), item("Ball_Blue"),
                                                                         item("Star_Gold"), item("Present_Pink")}}}}}});
  // The sets are Ball_Red with Star_Gold, and Ball_Blue with Present_Pink. The first-visit test
  // counts gifts for each set, so moving a decoration from one set to the other changes what it
  // must expect.
  const auto decor = [](const char* type, const char* id) {
    return Data(Data::Map{{"DecorChristmasTreeType", type}, {"ItemId", id}});
  };
  Catalog::Add(
      {"asset", std::string(AssetPath::WinterBoosterDatabase),
       Data::Map{{"WinterBoosterDatabase",
                  Data::Map{{"WinterBoosterConfigs",
                             Data::List{Data::Map{{"TreeDecor",
                                                   Data::List{decor("Ball", "Ball_Red"), decor("Star", "Star_Gold")}}},
                                        Data::Map{{"TreeDecor", Data::List{decor("Ball", "Ball_Blue"),
                                                                           decor("Tree", "Present_Pink")}}}}}}}}});
}

// Starts the services as a club with the reception does.
void StartWinter() {
  // The catalogues come before the scene, because loading it starts the services, and these drop
  // stored things that the catalogues lack.
  AddCatalogues();
  LoadTestScene("[{node: Winter, WinterReception::WinterEventBootstraper: {}}]");
}

TEST(WinterProgress, ARecordIsStoredAsListsOfKeysAndValuesAndReadsBackWhole) {
  PersistentProgressService::SetProgress({});
  PersistentProgressService::Progress().InitializeFields();
  SaveLoadService::SaveProgress();
  // Empty dictionaries are written out in full, as three empty lists each, and not left out of the
  // text.
  EXPECT_EQ(Settings::GetText("Progress"),
            Stored(Dictionary("[]", "[]"), Dictionary("[]", "[]"), Dictionary("[]", "[]")));

  // This is a reference to the live record. SaveProgress takes no argument and writes that record,
  // so a copy here would leave the changes out of the text.
  PlayerProgress& progress = PersistentProgressService::Progress();
  progress.InventoryData->Inventory.Set("A", 2);
  progress.InventoryData->Inventory.Set("B", 1);
  progress.WinterData->TreeDecors.Set(4, "B");
  progress.DatesInfo->DateInfoDictionary.Set("EventDailyReward", 639'000'000'000'000'000);  // needs all 64 bits
  SaveLoadService::SaveProgress();
  EXPECT_EQ(Settings::GetText("Progress"), Stored(Dictionary(R"(["A","B"])", "[2,1]"), Dictionary("[4]", R"(["B"])"),
                                                  Dictionary(R"(["EventDailyReward"])", "[639000000000000000]")));

  // The record is read back from the text in Settings, so the checks below see what went through
  // the text and not the object filled above.
  const std::optional<PlayerProgress> loaded = SaveLoadService::LoadProgress();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->InventoryData->Inventory.map, (std::unordered_map<std::string, int>{{"A", 2}, {"B", 1}}));
  EXPECT_EQ(*loaded->WinterData->TreeDecors.Find(4), "B");
  EXPECT_EQ(*loaded->DatesInfo->DateInfoDictionary.Find("EventDailyReward"), 639'000'000'000'000'000);
  // A text that was read whole leaves nothing to put aside at the next save.
  EXPECT_FALSE(SaveLoadService::KeepsUnreadableText());
}

// Whatever is stored, the record loads, keeps what reads and drops the rest.
TEST(WinterProgress, AStoredTextThatReadsOnlyInPartKeepsWhatReads) {
  const std::string good = Stored(Dictionary(R"(["A"])", "[2]"), Dictionary("[1]", R"(["A"])"), Dictionary("[]", "[]"));
  // Here `whole` is what Read must report in `complete`. Absent sections and unknown members do
  // not count as damage, but any entry that is dropped does. Entries are judged one by one: keys
  // A, B, C with values [2,1] keep A=2 and B=1 and lose C, while ["two",1] loses only A. Text that
  // is cut or is no map gives an empty record. Quantities below 1 and places below 0 are dropped,
  // so [0,-3,1] leaves only C=1.
  const struct {
    const char* what;
    std::string text;
    std::unordered_map<std::string, int> inventory;
    size_t decors;
    bool whole;
  } kCases[] = {
      {"whole", good, {{"A", 2}}, 1, true},
      {"cut", good.substr(0, good.size() / 2), {}, 0, false},
      {"not JSON", "Progress?", {}, 0, false},
      {"not a map", "[1,2]", {}, 0, false},
      {"only the inventory",
       R"({"InventoryData":{"Inventory":)" + Dictionary(R"(["A"])", "[2]") + "}}",
       {{"A", 2}},
       0,
       true},
      {"unknown members",
       R"({"Version":3,"InventoryData":{"Inventory":{"_keys":["A"],"_values":[2],"extra":1}}})",
       {{"A", 2}},
       0,
       true},
      {"no values", R"({"InventoryData":{"Inventory":{"_keys":["A"]}}})", {}, 0, false},
      {"fewer values",
       Stored(Dictionary(R"(["A","B","C"])", "[2,1]"), Dictionary("[]", "[]"), Dictionary("[]", "[]")),
       {{"A", 2}, {"B", 1}},
       0,
       false},
      {"a value of the wrong kind",
       Stored(Dictionary(R"(["A","B"])", R"(["two",1])"), Dictionary("[1]", "[7]"), Dictionary("[]", "[]")),
       {{"B", 1}},
       0,
       false},
      {"a section of the wrong kind",
       R"({"InventoryData":[1],"WinterData":{"TreeDecors":)" + Dictionary("[2]", R"(["A"])") + "}}",
       {},
       1,
       false},
      {"quantities below 1",
       Stored(Dictionary(R"(["A","B","C"])", "[0,-3,1]"), Dictionary("[]", "[]"), Dictionary("[]", "[]")),
       {{"C", 1}},
       0,
       false},
      {"a place below 0",
       Stored(Dictionary("[]", "[]"), Dictionary("[-1,3]", R"(["A","A"])"), Dictionary("[]", "[]")),
       {},
       1,
       false},
  };
  for (const auto& [what, text, inventory, decors, whole] : kCases) {
    SCOPED_TRACE(what);
    // It starts as true, so a false can only come from Read.
    bool complete = true;
    const PlayerProgress progress = SaveLoadService::Read(text, complete);
    EXPECT_EQ(complete, whole);
    // The sections must be there even when the text was not JSON at all, because callers go
    // straight through these pointers, as the lines below do.
    ASSERT_TRUE(progress.InventoryData && progress.WinterData && progress.DatesInfo);
    EXPECT_EQ(progress.InventoryData->Inventory.map, inventory);
    EXPECT_EQ(progress.WinterData->TreeDecors.Size(), decors);
  }
}

TEST(WinterProgress, AStampThatIsNoDateCountsAsNowAndOneAheadIsKept) {
  Platform::SetNow(*DateTime::Parse("2026-12-15T10:00:00"));
  const int64_t now = Platform::Now().Ticks(), ahead = now + 5 * kHour;
  // There are five names but only four values, so "missing" has no value at all. "text" holds a
  // string, "negative" and "far" hold numbers outside the range of dates, and "ahead" is a proper
  // date five hours in the future.
  const std::string text = Stored(Dictionary("[]", "[]"), Dictionary("[]", "[]"),
                                  Dictionary(R"(["text","negative","far","ahead","missing"])",
                                             fmt::format(R"(["x",-5,3155378976000000000,{}])", ahead)));
  bool complete = true;
  const PlayerProgress progress = SaveLoadService::Read(text, complete);
  EXPECT_FALSE(complete);
  const auto& dates = progress.DatesInfo->DateInfoDictionary;
  for (const char* name : {"text", "negative", "far", "missing"}) {
    ASSERT_TRUE(dates.Find(name)) << name;
    // Unlike a bad item, a bad stamp is not dropped: its name stays and gets the current time, so
    // that its cooldown starts over. The margin of 1e7 ticks allows for Read taking the time
    // itself, later than `now` above.
    EXPECT_NEAR(static_cast<double>(*dates.Find(name)), static_cast<double>(now), 1e7) << name;
  }
  EXPECT_EQ(*dates.Find("ahead"), ahead);
}

TEST(WinterProgress, AnUnreadableTextIsPutAsideBeforeTheFirstSaveOverItAndNothingElseChanges) {
  // The text breaks off inside the name of its third list, so it is not valid JSON and even the
  // key Ball_Red is lost with it.
  Settings::SetText("Progress", "{\"InventoryData\":{\"Inventory\":{\"_keys\":[\"Ball_Red\"],\"_val");
  Settings::SetInt("FirstPlayWinterEvent", 1);
  StartWinter();
  EXPECT_TRUE(InventoryService::Items().size() == 4);
  // Starting the services only reads. The damaged text is still in its own place, and the copy is
  // made by the first save.
  EXPECT_EQ(Settings::GetText("Progress_unreadable"), "");
  const Settings::Values before = Settings::All();

  // Adding an item saves the record, and this is the first save over the damaged text. The
  // quantity becomes 1 because nothing of the old inventory was read.
  InventoryService::AddItem("Ball_Red", 1);
  EXPECT_EQ(Settings::GetText("Progress_unreadable"),
            "{\"InventoryData\":{\"Inventory\":{\"_keys\":[\"Ball_Red\"],\"_val");
  EXPECT_EQ(InventoryService::GetItemQuantity("Ball_Red"), 1);
  Settings::Values after = Settings::All();
  // Both progress texts are taken out of `after`, but only "Progress" out of `expected`. The maps
  // are therefore equal only if the save touched no other setting and no "Progress_unreadable"
  // entry was there before it.
  after.erase("Progress"), after.erase("Progress_unreadable");
  Settings::Values expected = before;
  expected.erase("Progress");
  EXPECT_EQ(after, expected);

  // Once only: the next save does not replace it with the mended text.
  InventoryService::AddItem("Ball_Red", 1);
  EXPECT_EQ(Settings::GetText("Progress_unreadable"),
            "{\"InventoryData\":{\"Inventory\":{\"_keys\":[\"Ball_Red\"],\"_val");
}

// Junk of any size costs no copy of it: a text far longer than any record is not read, though it would read, and is
// put aside as it lies.
TEST(WinterProgress, ATextLongerThanAnyRecordIsPutAsideUnreadAndUncopied) {
  Settings::SetInt("FirstPlayWinterEvent", 1);
  // The spaces alone are as long as the limit, so with the record in front the text is over it.
  // Trailing spaces are valid in JSON, which leaves the length as the only reason to refuse it:
  // Ball_Red comes out as 0 and not 3.
  const std::string padding(SaveLoadService::LongestText, ' ');
  Settings::SetText(
      "Progress",
      Stored(Dictionary(R"(["Ball_Red"])", "[3]"), Dictionary("[]", "[]"), Dictionary("[]", "[]")) + padding);
  // The address of the characters is noted before the start and compared after the save. It stays
  // the same only if the string is moved from one setting to the other; a text this long lies on
  // the heap, so a move hands over its buffer.
  const char* stored = Settings::FindText("Progress")->data();
  StartWinter();
  EXPECT_EQ(InventoryService::GetItemQuantity("Ball_Red"), 0);

  InventoryService::AddItem("Ball_Blue", 1);
  ASSERT_TRUE(Settings::FindText("Progress_unreadable"));
  EXPECT_EQ(Settings::FindText("Progress_unreadable")->data(), stored) << "copied";
  EXPECT_EQ(InventoryService::GetItemQuantity("Ball_Blue"), 1);
}

TEST(WinterProgress, ThingsThatTheCataloguesLackAreLeftOutAsTheClubOpens) {
  Settings::SetInt("FirstPlayWinterEvent", 1);
  // Old_Sock is in neither catalogue. It must go both from the inventory and from place 1 of the
  // tree, while Ball_Red and place 0 stay.
  const std::string text = Stored(Dictionary(R"(["Ball_Red","Old_Sock"])", "[1,4]"),
                                  Dictionary("[0,1]", R"(["Star_Gold","Old_Sock"])"), Dictionary("[]", "[]"));
  Settings::SetText("Progress", text);
  StartWinter();
  EXPECT_EQ(InventoryService::GetItemQuantity("Old_Sock"), 0);
  EXPECT_EQ(InventoryService::GetItemQuantity("Ball_Red"), 1);
  EXPECT_EQ(GameEventService::GetTreeDecor(0), "Star_Gold");
  EXPECT_EQ(GameEventService::GetTreeDecor(1), std::nullopt);
  // This is the first save after the start. The text was valid JSON, yet leaving things out of it
  // counts as not reading it whole, so the original is put aside before it is overwritten.
  GameEventService::SetTreeDecor(2, "Ball_Red");
  EXPECT_EQ(Settings::GetText("Progress_unreadable"), text);
}

TEST(WinterProgress, PlacesThatTheTreeLacksAreLeftOutAsTheClubOpens) {
  AddCatalogues();
  Settings::SetInt("FirstPlayWinterEvent", 1);
  const std::string text = Stored(
      Dictionary("[]", "[]"), Dictionary("[0,2,40]", R"(["Star_Gold","Ball_Red","Ball_Red"])"), Dictionary("[]", "[]"));
  Settings::SetText("Progress", text);
  // The tree has places 0 and 1 only, so the stored places 2 and 40 must go. Ball_Red is in the
  // catalogues, which leaves the place as the only reason. StartWinter is not used because its
  // scene has no tree to compare with.
  LoadTestScene(R"([{node: Winter, WinterReception::WinterEventBootstraper: {}, children: [
      {node: Tree, Game::WinterEventReception::TreeDecor: {decorPositions: ./Places/*}, children: [{node: Places, children: [
          {node: Place0, Game::WinterEventReception::DecorPosition: {index: 0, decorChristmasTreeType: Star}},
          {node: Place1, Game::WinterEventReception::DecorPosition: {index: 1}}]}]}]}])");
  EXPECT_EQ(GameEventService::GetTreeDecor(0), "Star_Gold");
  EXPECT_EQ(GameEventService::GetTreeDecor(2), std::nullopt);
  EXPECT_EQ(GameEventService::GetTreeDecor(40), std::nullopt);
  GameEventService::SetTreeDecor(1, "Ball_Red");
  EXPECT_EQ(Settings::GetText("Progress_unreadable"), text);
}

TEST(WinterInventory, ItemsComeAndGoWithTheirEventsAndEachChangeIsSaved) {
  StartWinter();
  std::vector<std::tuple<std::string, int, int>> heard;
  InventoryService::OnUpdateInventory.Add(
      Owner::RunLong(), [&](const std::string& id, int before, int after) { heard.emplace_back(id, before, after); });
  // The text is noted before the refused AddItem, to show that a refusal writes nothing.
  const std::string start = Settings::GetText("Progress");

  EXPECT_FALSE(InventoryService::AddItem("Unknown", 1));
  EXPECT_EQ(Settings::GetText("Progress"), start);
  EXPECT_TRUE(InventoryService::AddItem("Star_Gold", 1));
  EXPECT_TRUE(InventoryService::AddItem("Star_Gold", 1));
  EXPECT_THAT(Settings::GetText("Progress"), testing::HasSubstr(R"("Inventory":{"_keyValues":["Star_Gold"])"));

  // A removal is all or nothing: asking for 3 when 2 are held takes none and leaves the 2.
  EXPECT_FALSE(InventoryService::RemoveItem("Star_Gold", 3));
  EXPECT_EQ(InventoryService::GetItemQuantity("Star_Gold"), 2);
  EXPECT_FALSE(InventoryService::RemoveItem("Present_Pink", 1));
  EXPECT_TRUE(InventoryService::RemoveItem("Star_Gold", 2));
  EXPECT_FALSE(InventoryService::HasItem("Star_Gold", 1));
  // At zero the key itself is removed. A stored 0 would be dropped on the next load and would make
  // the text count as not read whole.
  EXPECT_FALSE(PersistentProgressService::Progress().InventoryData->Inventory.Contains("Star_Gold"));
  using Heard = std::tuple<std::string, int, int>;
  // Each successful change is heard once with the quantity before and after it. The four refused
  // or failing calls between them, HasItem included, are not heard.
  EXPECT_EQ(heard, (std::vector<Heard>{{"Star_Gold", 0, 1}, {"Star_Gold", 1, 2}, {"Star_Gold", 2, 0}}));
  EXPECT_THAT(
      Recorded("log"),
      testing::IsSupersetOf({"Error: Item with ID 'Unknown' is not available in the database.",
                             "Error: Not enough items with ID 'Star_Gold' to remove. Inventory has: 2, required: 3.",
                             "Error: Item with ID 'Present_Pink' is not present in the inventory."}));
}

TEST(WinterInventory, APlaceOnTheTreeHoldsOneDecorationAndKeepsItAcrossVisits) {
  StartWinter();
  EXPECT_EQ(GameEventService::GetTreeDecor(4), std::nullopt);
  // Neither ball was ever added to the inventory, so placing does not ask for the item to be held.
  // The second call replaces the first, and the replaced Ball_Red does not come back into the
  // inventory.
  GameEventService::SetTreeDecor(4, "Ball_Red");
  GameEventService::SetTreeDecor(4, "Ball_Blue");
  EXPECT_EQ(GameEventService::GetTreeDecor(4), "Ball_Blue");
  EXPECT_EQ(InventoryService::GetItemQuantity("Ball_Red"), 0);

  // The scene is loaded directly because StartWinter would add the catalogues a second time. The
  // decoration has to come back from the stored text, and there must still be two sets.
  LoadTestScene("[{node: Winter, WinterReception::WinterEventBootstraper: {}}]");
  EXPECT_EQ(GameEventService::GetTreeDecor(4), "Ball_Blue");
  EXPECT_EQ(GameEventService::WinterBoosterDatabase().WinterBoosterConfigs.size(), 2u);
}

TEST(WinterCooldowns, ACooldownPassesAfterItsTimeAndItsStampOutlivesTheClub) {
  Platform::SetNow(*DateTime::Parse("2026-12-15T10:00:00"));
  StartWinter();
  std::vector<std::string> passed;
  DateCheckService::OnNotifyCooldownCompleted.Add(Owner::RunLong(),
                                                  [&](const std::string& name) { passed.push_back(name); });

  // With true as the last argument a new cooldown counts as passed from the start and is announced
  // at once; with false, as for "Wait", the full time has to go by first.
  DateCheckService::InitOrAddDate("Ready", 12 * kHour, true);
  EXPECT_EQ(passed, std::vector<std::string>{"Ready"});
  DateCheckService::InitOrAddDate("Wait", 12 * kHour, false);
  EXPECT_FALSE(DateCheckService::CheckCooldown("Wait", 12 * kHour));
  const int64_t stamp = DateCheckService::GetData("Wait");
  // The name is already taken, so this call only logs an error: the stamp stays, and the wait is
  // not cut short by the true.
  DateCheckService::Add("Wait", 12 * kHour, true);
  EXPECT_EQ(DateCheckService::GetData("Wait"), stamp);
  EXPECT_THAT(Recorded("log"), testing::Contains(testing::HasSubstr("DateInfo с именем Wait уже сушествует")));

  // The stamp is in the stored text at once, so that the next club loads it.
  LoadTestScene("[{node: Winter, WinterReception::WinterEventBootstraper: {}}]");
  EXPECT_EQ(DateCheckService::GetData("Wait"), stamp);

  // The clock moves on by 90.7 seconds, and the passed time is expected as 90 whole seconds: the
  // fraction is cut off, since rounding would give 91.
  Platform::SetNow(DateTime::FromTicks(Platform::Now().Ticks() + 907 * DateCheckService::kTicksPerSecond / 10));
  EXPECT_EQ(DateCheckService::GetPassedTime("Wait"), 90 * DateCheckService::kTicksPerSecond);
  // The wait began at 10:00, so 22:00 is the end of its twelve hours, and reaching the full time
  // is enough.
  Platform::SetNow(*DateTime::Parse("2026-12-15T22:00:00"));
  EXPECT_TRUE(DateCheckService::CheckCooldown("Wait", 12 * kHour));
  // Refreshing starts the wait again from the current time and saves it, as the reload below shows
  // by finding the same stamp.
  DateCheckService::RefreshTime("Wait", 12 * kHour);
  EXPECT_FALSE(DateCheckService::CheckCooldown("Wait", 12 * kHour));
  const int64_t refreshed = DateCheckService::GetData("Wait");
  LoadTestScene("[{node: Winter, WinterReception::WinterEventBootstraper: {}}]");
  EXPECT_EQ(DateCheckService::GetData("Wait"), refreshed);
}

TEST(WinterCooldowns, AClockSetBackMakesTheWaitLonger) {
  Platform::SetNow(*DateTime::Parse("2026-12-15T10:00:00"));
  StartWinter();
  DateCheckService::Add("Claim", 12 * kHour, false);
  Platform::SetNow(*DateTime::Parse("2026-12-15T01:00:00"));
  EXPECT_FALSE(DateCheckService::CheckCooldown("Claim", 12 * kHour));
  // The stamp stays at 10:00 when the clock goes back to 01:00. At 14:00 thirteen hours have gone
  // by since 01:00 but only four since the stamp, so the wait lasts until 22:00.
  Platform::SetNow(*DateTime::Parse("2026-12-15T14:00:00"));
  EXPECT_FALSE(DateCheckService::CheckCooldown("Claim", 12 * kHour));
  Platform::SetNow(*DateTime::Parse("2026-12-15T22:00:00"));
  EXPECT_TRUE(DateCheckService::CheckCooldown("Claim", 12 * kHour));
}

// The reception as it stands in a club, with nothing of the club's own interface.
void LoadReception() {
  EventHolder::SetEvent(EventValueType::WinterEvent);
  LoadTestScene(
      R"([{node: Club, template: /hub/club_frame, with: {music: Winter Club Tune}, without: GlobalActivitiesAndTakersCollector},
    {node: Winter, template: /events/winter/winter_reception, with: {initializer: null}}])");
  RunFrames(2);
}

TEST(WinterReception, TheFirstVisitGivesOneOrTwoDecorationsOfEachSetAndLaterOnesNothing) {
  AddCatalogues();
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // With the settings erased each seed begins as a first visit; the flag left by the previous
    // round would otherwise stop the gifts. Several seeds are tried because the gifts are drawn at
    // random.
    Settings::EraseAll();
    Random::Seed(seed);
    LoadReception();
    EXPECT_EQ(Settings::GetInt("FirstPlayWinterEvent"), 1);
    const auto held = [](std::initializer_list<const char*> ids) {
      int count = 0;
      for (const char* id : ids) count += InventoryService::GetItemQuantity(id);
      return count;
    };
    // The bounds hold for the two decorations of a set together, so one set gives one or two items
    // in all, not one or two of each kind.
    EXPECT_THAT(held({"Ball_Red", "Star_Gold"}), testing::AllOf(testing::Ge(1), testing::Le(2)));
    EXPECT_THAT(held({"Ball_Blue", "Present_Pink"}), testing::AllOf(testing::Ge(1), testing::Le(2)));
    const std::string stored = Settings::GetText("Progress");
    // This makes sure that something was stored, as the comparison after the second visit would
    // also hold for two empty texts.
    EXPECT_THAT(stored, testing::HasSubstr("_keyValues"));

    LoadReception();
    EXPECT_EQ(Settings::GetText("Progress"), stored);
  }
}

TEST(WinterReception, WithoutTheClubsButtonsThePanelOpensAndClosesAloneAndOnlyOnce) {
  LoadReception();
  const auto manager = World::Find<WinterReception::WinterEventManager>();
  const auto tree = manager->OpenButton();
  EXPECT_EQ(tree->Group()->sorting_layer, SortingLayer::Default);
  manager->OpenPanel();
  // The second call comes while the first opening is still under way. It must be ignored, which
  // the single "winter_panel_show" below confirms.
  manager->OpenPanel();
  RunSeconds(1);
  EXPECT_TRUE(manager->IsOpen());
  EXPECT_FALSE(tree->IsColliderEnabled());
  // Over the veil, which lies over all that stands or is lifted in the club.
  EXPECT_EQ(tree->Group()->sorting_layer, SortingLayer::Pick);
  EXPECT_EQ(World::FindNode("Reception/Veil")->Get<Canvas>()->sorting_layer, SortingLayer::Pick);
  EXPECT_EQ(Camera::Main()->half_height, 4.5f);
  // Beside the tree, at its own depth in front of the club.
  EXPECT_EQ(Camera::Main()->GetNode()->Position().z, -10);
  EXPECT_EQ(std::ranges::count(Recorded("sound"), "winter_panel_show"), 1);

  manager->ClosePanel();
  // Closing takes time as well, so the collider, the layer and the camera are checked only after
  // it has run out. Each must be back at its value from before the opening, with the camera's half
  // height going from 4.5 to 6.4.
  RunSeconds(1.2);
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_TRUE(tree->IsColliderEnabled());
  EXPECT_FALSE(tree->isActive);
  EXPECT_EQ(tree->Group()->sorting_layer, SortingLayer::Default);
  EXPECT_EQ(Camera::Main()->half_height, 6.4f);
}

TEST(WinterAnalytics, EachMilestoneIsToldOnce) {
  // This call has no argument and counts itself: eleven placements bring the stored counter to 11
  // but send only three events.
  for (int placed = 1; placed <= 11; ++placed) WinterEventAnalytics::SendSettedTreeDecor();
  // Here the caller passes the total owned, and the setting keeps the last total, 6, and not the
  // sum of the calls, 15. Five calls send three events, so not every call is told.
  for (const int owned : {1, 2, 3, 3, 6}) WinterEventAnalytics::SendPurchasedClothes(owned);
  std::vector<std::string> told;
  for (const std::string& event : Recorded("analytics")) told.push_back(event);
  EXPECT_EQ(told, (std::vector<std::string>{"WinterEventTreeDecorSetted", "WinterEventTreeDecorSetted",
                                            "WinterEventTreeDecorSetted", "WinterEventClothesPurchased",
                                            "WinterEventClothesPurchased", "WinterEventClothesPurchased"}));
  EXPECT_EQ(Settings::GetInt("WinterEventTreeDecorSetted"), 11);
  EXPECT_EQ(Settings::GetInt("WinterEventClothesPurchased"), 6);
}

}  // namespace
