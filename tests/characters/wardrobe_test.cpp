/*
 * Cross-checks the wardrobe's assets against the doll's skeleton and against each other, so that
 * an animation, piece, prize or portrait named in one place is found in the other. The clubs'
 * tests walk the offers, clashes and prizes of each location, and another walks the ready-made
 * dolls. They share one skeleton and one clubs asset, loaded by the fixture. A missing name is
 * printed with the failure.
 */
#include <iterator>
#include <set>
#include <sstream>

#include "characters/character_config.h"
#include "characters/club_skins.h"
#include "characters/unsuitable_skin_data.h"
#include "gameflow/content_items/content_item.h"
#include "gameflow/content_items/purchased_items_getter.h"
#include "hub/dolls/creation/get_random_name.h"
#include "hub/dolls/wardrobe/skin_item_button.h"
#include "support/support.h"

namespace {

namespace Loader = CharactersSkeletonDataAssetLoader;

// The order matters: the ready-made dolls' test finds a doll's club by her index in this array,
// nine dolls to a club.
constexpr LocationType kClubs[] = {LocationType::WATER_CLUB, LocationType::DANCE_CLUB, LocationType::SPORT_CLUB,
                                   LocationType::DRAW_CLUB};

// What the clubs ask a doll to play.
constexpr const char* kClubAnimations = R"(
    DJ_console DJ_console2 Snake_ground_idle air_one_ring air_two_rings basketball_idle basketball_throw_ball
    basketball_throw_ball_2 blow_whistle bowling_idle_1 bowling_idle_2 bowling_joy_1 bowling_joy_2
    bowling_throw_ball bowling_throw_ball_1 bowling_throw_ball_2 clubs_exercises clubs_exercises2 cup_happy
    cut_scissors dancing_1 dancing_10 dancing_11 dancing_12 dancing_2 dancing_3 dancing_5 dancing_6 dancing_7
    dancing_8 dancing_9 drawing_canvas drawing_spray drawing_spray_glasses drawing_spray_glasses_idle drawing_table
    drinking_Lf_stay drinking_Rt_stay drinking_glass_stay dumbbell_1 dumbbell_2 eating_icecream eating_popcorn
    exercise_bike_1 guitar_playing gymnastics_ball_exercises happy_finish_1 happy_finish_2 happy_finish_5
    hit_baseball_ball hit_baseball_ball_2 hit_baseball_ball_idle hit_baseball_ball_idle2 hit_shuttlecock
    hit_shuttlecock_2 hit_shuttlecock_idle hit_tennis_ball_1 hit_tennis_ball_2 hoop_jump1_end hoop_jump1_fly
    hoop_jump1_start idle_1 idle_2 idle_3 idle_4 idle_5 idle_forMakeup_1 idle_handle_1 idle_handle_2
    idle_sup_board_ground idle_surf_board_ground idle_tennis_ball joy_1 jump_rope jump_rope2 lie_on_floor meter
    moveZUM_Lf moveZUM_Rt moveZUM_idle no play_drums_1 play_drums_2 play_piano play_trumpet pom_poms pom_poms2
    pool_gymn_0 pool_gymn_1 pool_gymn_2 pool_gymn_3 pool_gymn_4 pool_shower posing_foto_1 posing_foto_2
    posing_foto_3 posing_foto_4 posing_foto_5 posing_foto_6 posing_mirror_1 posing_mirror_2 powder reading
    reading_stay ride_ex_bike ride_hoverboard_cycleBack ride_hoverboard_cycleForward ride_scooter ride_scooter2
    ride_scooter3 ride_scooter_idle ride_scooter_idle2 ride_unicycle_cycleBack ride_unicycle_cycleForward
    roller_blading rugby_catch_ball rugby_no_ball_idle rugby_throw_ball sad sit_chair sit_chair_drinking
    sit_chair_drinking_Lf sit_chair_drinking_glass sit_chair_handle_1 sit_chair_talking_1_phone
    sit_chair_talking_2_phone sit_chair_talking_3_phone sit_on_deckchair sit_on_deckchair_drinking_Lf
    sit_on_deckchair_drinking_Rt sit_on_deckchair_drinking_glass sit_on_floor sit_on_pillow
    sit_on_pillow_drinking_Lf sit_on_pillow_drinking_Rt sit_on_pillow_drinking_glass sit_sofa sits_eating_popcorn
    sits_speaks_microphone skateboard skateboard2 skateboard3 skateboard_idle skateboard_idle2 snake_idle
    snake_jump1_end snake_jump1_fly snake_jump1_start snake_moveFrd snake_walk soccer_attack soccer_keep_Lf
    soccer_keep_Rt soccer_run soccer_trick speaks_microphone spin_hoop step_1 swim_sup_board_sit
    swim_sup_board_standing swim_surf_board_lying swim_surf_board_standing talking_1 talking_1_phone talking_2_phone
    talking_3_phone throw_ball tired_1 trampoline_1 trampoline_2 trampoline_3 trampoline_4 treadmill_1 walk want_it
    weight_1 welcome_1 welcome_2)";

// Splits at any run of white space, line breaks included, so the list above can be wrapped and
// indented freely. Blank text gives no words.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

class WardrobeTest : public ::testing::Test {
 protected:
  // Looks a piece up as named and again with 3_4_ for front_, since a doll can stand either way. A
  // name without front_ is the same in both lookups, and kNoSkin passes because there is nothing
  // to find.
  void ExpectWearable(const std::string& name) {
    if (name == kNoSkin) return;
    EXPECT_TRUE(_doll->FindSkin(name)) << name;
    EXPECT_TRUE(_doll->FindSkin(Replaced(name, "front_", "3_4_"))) << name;
  }

  // The avatar's skeleton can stand for every doll's, as the ready-made dolls' test checks that
  // they all load this same asset.
  Asset<SkeletonData> _doll = Loader::LoadSkeletonDataAsset(Character::Avatar);
  Asset<LocationSkinSetter> _clubs = Catalog::Load<LocationSkinSetter>("characters/wardrobe/clubs");
};

TEST_F(WardrobeTest, EveryAnimationThatTheClubsAskForExists) {
  for (const std::string& name : Words(kClubAnimations)) EXPECT_TRUE(_doll->FindAnimation(name)) << name;
}

TEST_F(WardrobeTest, EveryOfferedPieceExistsInBothViews) {
  // A set, so that a piece offered by several clubs counts once.
  std::set<std::string> offered;
  for (const LocationType location : kClubs) {
    const Asset<SkinsDataForClub> club = _clubs->GetSkinsDataForClubByLocation(location);
    // Takes the everyday offers and those of the first event. A club with no event entry makes
    // at(0) throw, which fails the test.
    for (const auto& offers : {club->Variants(), club->EventSkinVariants().at(0).skinVariants}) {
      for (const SkinItem& offer : offers) {
        for (const Ref<Node>& button : offer.Variants()) {
          // The button holds its own item type, which must agree with the offer that lists it.
          EXPECT_EQ(button->Get<SkinItemButton>()->ItemType(), offer.ItemType);
          offered.insert(button->Get<SkinItemButton>()->Skin());
        }
      }
    }
    // A club's default doll may wear only what that club, or one before it in kClubs, offers.
    for (const DefaultDollSkin& piece : club->DefaultDollSkin.Skins) EXPECT_TRUE(offered.contains(piece.Skin));
  }
  // Removed only now, since the default pieces above are looked up in the same set, and before the
  // count, which is of real pieces.
  offered.erase(std::string(kNoSkin));
  // Adding or withdrawing a distinct piece changes this number, so it has to be updated with the
  // data.
  EXPECT_EQ(offered.size(), 159u);
  for (const std::string& name : offered) ExpectWearable(name);

  for (const UnsuitableSkin& clash : Catalog::Load<UnsuitableSkinData>("characters/wardrobe/clashes")->Skins()) {
    // Both sides of a clash must be on offer, or the rule would name a piece that cannot be
    // chosen.
    EXPECT_TRUE(offered.contains(clash.SkinName)) << clash.SkinName;
    for (const std::string& name : clash.Unsuitable) EXPECT_TRUE(offered.contains(name)) << name;
  }
  EXPECT_FALSE(_clubs->GetSkinsDataForClubByLocation(LocationType::NONE));
}

TEST_F(WardrobeTest, MannequinsFindAFreePieceOfEachKindAndNoDollIsOwnedAtFirst) {
  for (const LocationType club : kClubs) {
    // The formatted location is the last part of the asset's name, so the two have to match.
    const auto prizes = Catalog::Load<CharacterPurchasedData>(fmt::format("CharactersPurchasedData/{}", club));
    // An assertion, not an expectation: a wrong count ends the whole test, later clubs included.
    ASSERT_EQ(prizes->dataList.size(), 7u);
    for (const PurchasedItemData& entry : prizes->dataList) {
      const auto first = entry.variants.at(0)->Get<Common::ContentItem>();
      // The first variant of each kind is free, except for Skin. Being free doesn't make it
      // bought, as the next check shows.
      EXPECT_EQ(first->IsItemFree(), entry.itemType != ItemType::Skin);
      EXPECT_FALSE(first->IsItemBought());
      EXPECT_TRUE(first->MainImage());
    }
  }
}

TEST_F(WardrobeTest, EveryReadyMadeDollHasAWholeOutfitAPriceAndAPortrait) {
  for (const std::string& name : CharacterSkins::VuvuZedu().GetAllSkinNames()) ExpectWearable(name);
  for (const std::string& name : CharacterSkins::SportClub().GetAllSkinNames()) ExpectWearable(name);
  // NONE comes after the last doll and so serves as their number; a new doll has to go before it.
  for (int index = 0; index < int(Character::NONE); ++index) {
    const auto doll = Character(index);
    const Asset<CharacterConfig> config = Loader::GetConfig(doll);
    // Whole-number division: dolls 0 to 8 give 0, the water club, and 9 to 17 give 1, the dance
    // club. The four clubs reach as far as index 35.
    EXPECT_EQ(config->LocationType, kClubs[index / 9]);
    EXPECT_GT(config->Price, 0);
    EXPECT_EQ(Loader::LoadSkeletonDataAsset(doll), _doll);
    // The outfit has an entry for each Slot value, so a new slot needs one in every doll's config.
    EXPECT_EQ(config->CharacterSkin().SkinSlots().size(), ValuesOf<Slot>().size());
    for (const std::string& name : config->CharacterSkin().GetAllSkinNames()) ExpectWearable(name);
    EXPECT_EQ(Catalog::Load<CharacterSpriteConfig>(fmt::format("characters/portraits/{}", doll))->Character, doll);
  }
}

TEST(DollNamesTest, ThereAreAThousandDifferentOnes) {
  const auto names = Words(Catalog::Find("text", "characters/names")->Describe().Text());
  // The set drops repeats, so this counts distinct names. Words splits at spaces, so a name must
  // be a single word.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 1000u);
  EXPECT_THAT(names, ::testing::Contains(GetRandomName::GetName()));
}

}  // namespace
