/*
 * Checks the saves of a club's characters, masters and activities, which are JSON texts in the
 * settings under keys ending in the location's name. A save takes the location from the loaded
 * scene unless the caller names one, and outside a club it writes nothing. The checks compare
 * exact text, because saves already stored must stay readable.
 */
#include "engine/platform/settings.h"
#include "support/support.h"
#include "toolkit/save/save_system.h"

namespace Game::Scripts::SaveModule {
namespace {

constexpr auto kAvatarsKey = "LocationCharactersSkins_WATER_CLUB";

CharactersSkinsSave DollsWithIds(std::vector<int> ids) {
  CharactersSkinsSave save;
  // Adding goes by id, so a repeated id replaces the earlier doll instead of making a second. The
  // skin name here is the word null as text, not a missing value.
  for (const int id : ids) save.ReplaceOrAddSkin({id, "Ann", {{Slot::Dress, "null"}}});
  return save;
}

TEST(ClubSaves, WriteExactJsonAndReadItBackAfterARestart) {
  Settings::Open(TestFolder());
  World::LoadNow("WaterClubLocation", Data());
  SaveSystem::LocationCharactersSkinsSaveSystem().Save(DollsWithIds({3, 1}));
  SaveSystem::LocationCharactersSkinsSaveSystem().RemoveBySkinID(1);
  // The location named here wins over the loaded water club, so the key ends in SPORT_CLUB, and an
  // empty list is still written.
  SaveSystem::LocationOnSceneCharactersSkinsSaveSystem().SaveAvatars({}, LocationType::SPORT_CLUB);
  SaveSystem::LocationOnSceneCharactersSkinsSaveSystem().SaveMasters({{"Isla"}});
  SaveSystem::ActivitiesDataSaveSystem().SaveData({{{2, "frock", ItemType::Dress, TakerType::SHOP_SHELF}}});
  Settings::Close();
  Settings::Open(TestFolder());

  EXPECT_EQ(Settings::GetText(kAvatarsKey),
            R"({"CharactersSkins":[{"_id":3,"_name":"Ann","_skinSlots":[{"_slot":2,"SkinName":"null"}]}]})");
  EXPECT_EQ(Settings::GetText("LocationOnSceneAvatarsSkins_SPORT_CLUB"), R"({"CharactersSkins":[]})");
  EXPECT_EQ(Settings::GetText("LocationOnSceneMastersSkins_WATER_CLUB"), R"({"Masters":["Isla"]})");
  // Enum values are stored as numbers, so renumbering ItemType or TakerType would change the
  // meaning of existing saves.
  EXPECT_EQ(Settings::GetText("ActivitiesData_WATER_CLUB"),
            R"({"ActivitiesData":[{"takerIndex":2,"skin":"frock","itemType":3,"takerType":76}]})");
  EXPECT_EQ(SaveSystem::LocationCharactersSkinsSaveSystem().Load().CharactersSkins, DollsWithIds({3}).CharactersSkins);
}

TEST(ClubSaves, AreSkippedOutsideAClub) {
  World::LoadNow("Map", Data());
  SaveSystem::LocationCharactersSkinsSaveSystem().Save(DollsWithIds({0}));
  EXPECT_TRUE(Settings::All().empty());
}

TEST(ClubSaves, AnUnreadableTextIsLoggedAndNeverDestroyed) {
  const std::string cut = R"({"CharactersSkins":[{"_id":0,"_na)";
  Settings::SetText(kAvatarsKey, cut);
  ExpectError("unreadable");
  // The calls on this store name the location themselves, so they do not depend on which scene is
  // loaded.
  const auto store = SaveSystem::LocationCharactersSkinsSaveSystem();
  EXPECT_TRUE(store.Load(LocationType::WATER_CLUB).CharactersSkins.empty());
  EXPECT_EQ(Settings::GetText(kAvatarsKey), cut);
  store.Save(DollsWithIds({0}), LocationType::WATER_CLUB);
  // By now the main key holds a good save, so this write must leave the damaged text that was set
  // aside as it is.
  store.Save(DollsWithIds({0, 1}), LocationType::WATER_CLUB);
  EXPECT_EQ(Settings::GetText(fmt::format("{}{}", kAvatarsKey, kUnreadableSuffix)), cut);
}

TEST(ClubSaves, ANewDollGetsTheSmallestFreeId) {
  // Gaps are filled before the range grows: {0, 2, 3} gives 1 and {1, 2} gives 0, while {2, 0, 1}
  // has no gap and gives 3.
  const std::pair<std::vector<int>, int> kCases[] = {{{}, 0}, {{2, 0, 1}, 3}, {{0, 2, 3}, 1}, {{1, 2}, 0}};
  for (const auto& [ids, free] : kCases) EXPECT_EQ(DollsWithIds(ids).GetFreeID(), free);
  EXPECT_EQ(DollsWithIds({1, 1}).CharactersSkins.size(), 1u);
  // Asking for an id that nobody has gives a skin with all 13 slots rather than an error.
  EXPECT_EQ(DollsWithIds({}).GetSkinByID(7).SkinSlots().size(), 13u);
}

}  // namespace
}  // namespace Game::Scripts::SaveModule
