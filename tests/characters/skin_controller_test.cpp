/*
 * Dresses a doll and reads back the attachment that each slot shows, so the checks are on the
 * visible result and not on what was requested. The fixture loads a template with equipment of its
 * own, then sets the avatar's type and outfit; the tests change pieces and apply them. The last
 * ones use the initializers, a skin catalogue and the ownership keys directly.
 */
#include "characters/skin_controller.h"

#include "characters/character_config.h"
#include "characters/skeleton_initializers.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "support/support.h"

namespace {

namespace Loader = CharactersSkeletonDataAssetLoader;

class SkinControllerTest : public ::testing::Test {
 protected:
  SkinControllerTest() {
    LoadTestScene(R"(
- node: Doll
  template: characters/dressed_doll
  ItemTypesEquiper: {equipments: [{itemType: Hat}, {itemType: Shoes, skinName: shoes/shoes_draw/shoes_2_draw}]}
)");
    _doll = World::Find<SkinController>();
    _doll->SetCharacterType(Character::Avatar);
    _doll->SetSkin(CharacterSkins::VuvuZedu());
  }

  std::string Shown(std::string_view slot) {
    const Attachment* attachment = _doll->Get<Skeleton>()->ShownIn(slot);
    return attachment ? attachment->name : "";
  }

  Ref<SkinController> _doll;
};

TEST_F(SkinControllerTest, AnUnknownPieceIsLoggedAndLeftOut) {
  // Announced before the calls that may log it.
  ExpectError("Cant find skin shoes/of_another_game");
  _doll->Equip("shoes/of_another_game", ItemType::Shoes);
  _doll->ApplySkin();
  // One bad name leaves its own slot bare and doesn't stop the other pieces from being applied.
  EXPECT_EQ(Shown("shoe_l"), "");
  EXPECT_EQ(Shown("top"), "outfit_0_aqua");
  EXPECT_EQ(Shown("head"), "head_brown");
}

TEST_F(SkinControllerTest, AChangeShowsOnceAppliedAndNullAddsNothing) {
  _doll->ApplySkin();
  _doll->Equip("outfits/outfit_sport/outfit_4_sport", ItemType::Dress);
  _doll->Equip("3_4_head/3_4_dark_head", ItemType::Skin);
  // Still the old dress, because Equip only records a piece until the next apply.
  EXPECT_EQ(Shown("top"), "outfit_0_aqua");
  _doll->ApplySkin("null");
  EXPECT_EQ(Shown("top"), "outfit_4_sport");
  EXPECT_EQ(Shown("torso"), "torso_dark");
}

TEST_F(SkinControllerTest, ExtrasWinUntilTheNextApply) {
  _doll->ApplySkin("props/wig_0");
  EXPECT_EQ(Shown("hair_front"), "wig_pink");
  _doll->ApplySkin();
  // An extra lasts for one apply and isn't recorded as equipped, so the doll's own hair returns.
  EXPECT_EQ(Shown("hair_front"), "hair_0_aqua");
}

TEST_F(SkinControllerTest, ReloadFacesFrontAndForcesTheTemplatesPieces) {
  _doll->Equip("front_hat/front_hat_aqua/front_hat_0_aqua", ItemType::Hat);
  _doll->SetStanding(StandingPose::ThreeQuarters);
  // No ApplySkin comes before this, so SetStanding itself has to show the equipped hat.
  EXPECT_EQ(Shown("hat"), "hat_0_aqua");
  _doll->Reload();
  EXPECT_EQ(_doll->Skin()->GetSkinNameInSlot(Slot::Head), "front_head/front_brown_head");
  // The template lists Hat without a skinName, which takes off the hat equipped above, and names
  // the shoes checked next.
  EXPECT_EQ(Shown("hat"), "");
  EXPECT_EQ(Shown("shoe_l"), "shoes_2_draw");
}

TEST_F(SkinControllerTest, NoDollAtAllIsTheBuiltInAvatar) {
  _doll->Get<SkeletonAnimationInitializer>()->Initialize(Character::NONE);
  _doll->Get<SkinVariantSetter>()->SetSkinVariant(Character::NONE, Loader::GetInitialSkin(Character::NONE));
  EXPECT_EQ(Shown("hair_front"), "hair_0_aqua");
  EXPECT_EQ(Loader::GetInitialSkin(Character::NONE), CharacterSkins::VuvuZedu());
}

TEST_F(SkinControllerTest, ACataloguePieceWearsTheSkinThatItsDataNames) {
  Catalog::Add({"asset", "party_dress",
                Data::Map{{"SkinData", Data::Map{{"ID", 7}, {"SkinName", "outfits/outfit_dance/outfit_5_dance"}}}}});
  const auto catalog = std::make_shared<Skins::Catalog>();
  // The name passes through two steps: party leads to the address party_dress, and the asset there
  // names outfits/outfit_dance/outfit_5_dance, which is what the doll wears.
  catalog->SetData({{.ID = 7, .SkinName = "party", .Address = "party_dress"}});
  SkinSetter setter(AnimationSkinHandler(_doll->Get<Skeleton>()), std::make_unique<ResourcesSkinDataProvider>(catalog));
  setter.SetSkin("party");
  setter.ApplySkin();
  EXPECT_EQ(Shown("top"), "outfit_5_dance");
  setter.ReleaseAllSkins();
  setter.ApplySkin();
  EXPECT_EQ(Shown("top"), "");
}

TEST(CharacterAvailabilityTest, ADollIsOwnedOnceHerKeyExists) {
  EXPECT_FALSE(CharacterAvailability::IsCharacterUnlocked(Character::Zuri));
  CharacterAvailability::MarkIsCharacterUnlocked(Character::Zuri);
  EXPECT_EQ(Settings::GetInt("CharacterAvailability_Zuri"), 1);
  // The key's existence decides, not its value: even 0 makes Mei owned.
  Settings::SetInt("CharacterAvailability_Mei", 0);
  EXPECT_TRUE(CharacterAvailability::IsCharacterUnlocked(Character::Mei));
}

}  // namespace
