/*
 * Pins down what saved data relies on: the numbers behind the enum names, the JSON form of a
 * character skin, and the renaming of its parts when the pose changes.
 */
#include "engine/core/json.h"
#include "model/actions_types.h"
#include "model/activity_type.h"
#include "model/character.h"
#include "model/character_skin.h"
#include "model/location_type.h"
#include "model/scenes.h"
#include "model/taker_type.h"
#include "model/wish_type.h"
#include "support/support.h"

namespace {

// The last of each list moves when a value is slipped in before it.
TEST(Model, StoredNumbersKeepTheirNames) {
  // These numbers may lie in saved data, so a new value needs a number of its own that shifts none
  // of the others.
  EXPECT_EQ(NameOf(LocationType(4)), "NONE");
  EXPECT_EQ(NameOf(CabinetType(28)), "WINTER_CLIP");
  EXPECT_EQ(NameOf(ActivityType(44)), "NONE");
  EXPECT_EQ(NameOf(ActivityType(111)), "_3D_PRINTER_CHOOSER");
  EXPECT_EQ(NameOf(ActivityType(125)), "BOWLING_JOY");
  EXPECT_EQ(NameOf(TakerType(23)), "NONE");
  EXPECT_EQ(NameOf(TakerType(93)), "RECEPTION_CHAIR");
  EXPECT_EQ(NameOf(ActionsTypes(64)), "TIRED");
  EXPECT_EQ(NameOf(WishType(56)), "WANT_SHOWER");
  EXPECT_EQ(NameOf(Character(-1)), "Avatar");
  EXPECT_EQ(NameOf(Character(36)), "NONE");
  EXPECT_EQ(NameOf(Scenes(50)), "VideoPlayer");
}

TEST(CharacterSkin, IsStoredUnderItsFixedKeys) {
  const CharacterSkin skin(7, "Mia", {{Slot::Body, "body/brown"}});
  // Compared as text, so the key names, their order and the slot's number 12 are all fixed,
  // including the one key without an underscore.
  const std::string stored = R"({"_id":7,"_name":"Mia","_skinSlots":[{"_slot":12,"SkinName":"body/brown"}]})";
  EXPECT_EQ(ToJson(skin), stored);
  EXPECT_EQ(FromJson<CharacterSkin>(stored), skin);
  // An empty slot throws when asked for by itself, while the list of all names fills it with the
  // text "null".
  EXPECT_THROW(skin.GetSkinNameInSlot(Slot::Hat), std::out_of_range);
  EXPECT_EQ(CharacterSkin(0, "", {}).GetAllSkinNames(), std::vector<std::string>(13, "null"));
}

TEST(CharacterSkin, TurnsEveryPartOfANameAndBack) {
  CharacterSkin skin = CharacterSkins::VuvuZedu();
  // Changes the skin in place, which is why the result is not needed here.
  CharacterSkinExtensions::ChangeStandingTo(skin, StandingPose::ThreeQuarters);
  // The prefix stands before each of the three parts of the path, not just the first.
  EXPECT_EQ(skin.GetSkinNameInSlot(Slot::Hair), "3_4_hair/3_4_hair_aqua/3_4_hair_0_aqua");
  // Equal just when the way back removes every prefix again, in all slots.
  EXPECT_EQ(CharacterSkinExtensions::ChangeStandingTo(skin, StandingPose::Front), CharacterSkins::VuvuZedu());
}

}  // namespace
