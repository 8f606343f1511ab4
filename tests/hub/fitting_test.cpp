#include "framework/scenes/character_transfer_info.h"
#include "hub/fitting/fitting_manager.h"
#include "support/support.h"

namespace {

using testing::Contains;
using testing::Not;

// Opens the room for a doll of the water club in that outfit.
std::vector<std::string> OfferFor(std::string_view outfit) {
  EquipItem(*CharacterTransferInfo::SkinVariant, outfit, ItemType::Dress);
  World::LoadNow("FittingScene");
  RunFrames(2);
  std::vector<std::string> pieces;
  for (const auto& button : World::FindAll<SkinItemButton>(Inactive::Include)) {
    EXPECT_NE(button->ItemType(), ItemType::Skin);
    pieces.push_back(button->Skin());
  }
  return pieces;
}

TEST(FittingRoom, WhatClashesIsKeptOnlyFromTheDollItClashesWith) {
  const std::string flippers = "shoes/shoes_aqua/shoes_3_aqua";
  EXPECT_THAT(OfferFor("outfits/outfit_aqua/outfit_1_aqua"), Not(Contains(flippers)));
  EXPECT_THAT(OfferFor("outfits/outfit_aqua/outfit_0_aqua"), Contains(flippers));
}

TEST(FittingRoom, OpensWithTheDressesLaidOut) {
  OfferFor("outfits/outfit_aqua/outfit_0_aqua");
  const auto shown = World::FindAll<SkinItemButton>();
  ASSERT_GT(shown.size(), 2u);
  for (const auto& button : shown) EXPECT_EQ(button->ItemType(), ItemType::Dress) << button->Skin();
}

TEST(FittingRoom, HiddenPiecesStayHiddenAndNothingComesFirst) {
  OfferFor("outfits/outfit_aqua/outfit_0_aqua");
  const Ref<OutfitUI> wardrobe = World::Find<OutfitUI>();
  wardrobe->ActivateCategory(ItemType::Hat);
  const auto hats = World::FindAll<SkinItemButton>();
  ASSERT_GT(hats.size(), 2u);
  EXPECT_EQ(hats.front()->Skin(), kNoSkin);

  wardrobe->HideItems(ItemType::Hat, {hats.back()->Skin()});
  wardrobe->ActivateCategory(ItemType::Dress);
  wardrobe->ActivateCategory(ItemType::Hat);
  EXPECT_EQ(World::FindAll<SkinItemButton>(), std::vector{hats.back()});
}

}  // namespace
