// Every state that is registered, whoever wrote it, must let the doll go again.
#include "engine/platform/settings.h"
#include "hub/club_fixture.h"
#include "hub/dolls/spawning/modified_characters_factory.h"
#include "hub/items/outfit_variants.h"
#include "hub/items/states/state_factories.h"
#include "hub/location/club_dolls.h"
#include "hub/location/wishes/persons_wishes_controller.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

class States : public Club {
 protected:
  static constexpr double kLongestUse = 20;
  static constexpr float kBareFloor = -8;

  void Meet() {
    _doll = AddDoll({-20, -3.5f});
    _outfit = Worn();
    Camera::Main()->GetNode()->SetPosition(Vec2(-20, 0));
  }

  std::vector<std::string> Worn() const {
    std::vector<std::string> names;
    for (const auto& piece : _doll->SkinsController()->GetSkin().All()) names.push_back(piece->name);
    return names;
  }

  // She is lifted, and set down on bare floor.
  void Snatch() const {
    Camera::Main()->GetNode()->SetPosition(Vec2(At(_doll).x, 0));
    PressAt(OnScreen(At(_doll) + Vec2(0.6f, 3.2f)));
    ASSERT_TRUE(_doll->IsOnDraging());
    Camera::Main()->GetNode()->SetPosition(Vec2(_bareFloor, 0));
    MoveTo({640, 300});
    RunSeconds(0.5);
    EXPECT_NEAR(At(_doll).x, _bareFloor, 0.01f);
    LiftAt({640, 300});
  }

  void ExpectFreeAndWalking() const {
    EXPECT_TRUE(RunUntil([&] { return _doll->MovementController()->isMoving; }, 10));
    EXPECT_TRUE(_doll->IsFree());
    EXPECT_FALSE(_doll->IsOnExceptionTaker() || _doll->isHasBackgroundActivity || _doll->isNeedLifeBuoy);
    EXPECT_FALSE(_doll->TakerComponent()->IsHasActivities());
    EXPECT_EQ(_doll->GetNode()->Parent(), World::FindNode("Persons"));
    EXPECT_EQ(Animation(_doll), "walk");
    EXPECT_EQ(Worn(), _outfit);
    _doll->KillAllMovements();
    EXPECT_TRUE(LocationSounds::Loops().empty());
  }

  Ref<PersonageController> _doll;
  std::vector<std::string> _outfit;
  float _bareFloor = kBareFloor;
};

TEST_F(States, EveryItemLetsHerGo) {
  using enum ActivityType;
  // These dress her for good, and are tested by that.
  constexpr std::array kClothes{OUTFIT, SHOP_OUTFIT, SHOP_ACCESSORY, WIG};
  constexpr std::array kKeptUntilTaken{
      DUVO_GUITAR,    RS_GUITAR,      RS_GUITAR1,   RS_TRUBA,   BADMINTON_RACQUET, BASEBALL_BAT, BASKETBALL_BALL,
      BOWLING_BALL,   BOWLING_SHOES,  FOOT_BALL,    OVOID_BALL, TENNIS_RACQUET,    PILLOW_CUBE,  SCOOTER,
      SKATE_BOARD,    BALOON_ROPE,    LIFE_BUOY,    SUB_BOARD,  SERF_BOARD,        VOLLEY_BALL,  WATER_BALL,
      PAINTING_SPRAY, PAINTING_BRUSH, PAPER_PENCIL, HEADPHONES, MICROPHONE};
  for (const ActivityType kind : PersonageActivitiesSatesController::RegisteredKinds()) {
    if (IsListed(kClothes, kind)) continue;
    for (const bool snatched : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", kind, snatched ? "snatched" : "to its end"));
      Open(fmt::format("- {{node: Item, template: /hub/prop, at: [-24, -3], with: {{look: book, kind: {}}}}}", kind));
      Meet();
      _doll->TakerComponent()->SetActivity(Named("Item"));
      ASSERT_TRUE(_doll->isStartActivity);
      if (snatched) {
        RunSeconds(1);
        Snatch();
      }
      const bool ended = RunUntil([&] { return !_doll->TakerComponent()->IsHasActivities(); }, kLongestUse);
      EXPECT_TRUE(ended || IsListed(kKeptUntilTaken, kind));
      _doll->BreakAllActivities();
      // After some she stays until she is moved.
      if (!RunUntil([&] { return _doll->MovementController()->isMoving; }, 8)) Snatch();
      ExpectFreeAndWalking();
    }
  }
}

// What she had before she took it, she has again when she lets it go: her shine, and the idle of empty hands.
TEST_F(States, LettingGoBringsBackHerShineAndTheIdleOfEmptyHands) {
  using enum ActivityType;
  struct Case {
    ActivityType kind;
    bool shine;
  };
  for (const Case& use : {Case{PHONE, false}, Case{POWDER, false}, Case{METER, false}, Case{POPCORN, false},
                          Case{MICROPHONE, false}, Case{RS_TRUBA, true}}) {
    SCOPED_TRACE(NameOf(use.kind));
    Open(fmt::format("- {{node: Item, template: /hub/prop, at: [-24, -3], with: {{look: book, kind: {}}}}}", use.kind));
    Meet();
    const Ref<Node> shine = _doll->GetNode()->FindChild("Shine");
    // As when she was carrying something else, and was lifted.
    _doll->isHasBackgroundActivity = !use.shine;
    _doll->ShowShine(!use.shine);
    Hand(_doll, "Item");
    RunSeconds(0.5);
    _doll->BreakAllActivities();
    EXPECT_FALSE(_doll->isHasBackgroundActivity);
    EXPECT_TRUE(shine->IsActive());
  }
}

// An ice cream is eaten standing still, and letting it go leaves her so, though a walk was due meanwhile.
TEST_F(States, LettingGoOfAnIceCreamLeavesHerStandingStill) {
  Open("- {node: Item, template: /hub/prop, at: [-24, -3], with: {look: book, kind: ICE_CREAM}}");
  Meet();
  Hand(_doll, "Item");
  RunSeconds(0.5);
  _doll->ActivateMoving(1);
  _doll->BreakAllActivities();
  RunSeconds(3);
  EXPECT_FALSE(_doll->MovementController()->isMoving);
  EXPECT_NE(Animation(_doll), "walk");
}

// They need no machinery, and so can stand in any room.
constexpr auto kCommonPlaces = [] {
  using enum TakerType;
  return std::array{CHAIR,  RECEPTION_CHAIR,  ARMCHAIR, PILLOW, LONGUE, STAGE,
                    SHOWER, PHOTO_ZONE_DANCE, MIRROR,   DRUMS1, DRUMS2, PIANO};
}();

TEST_F(States, EveryCommonPlaceLetsHerGo) {
  for (const TakerType kind : kCommonPlaces) {
    for (const bool snatched : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", kind, snatched ? "snatched" : "to its end"));
      Open(fmt::format("- {{node: Place, template: /hub/place, at: [-24, -1.7], with: {{look: mirror, kind: {}}}}}",
                       kind));
      Meet();
      const auto place = Named<ActivityTaker>("Place");
      Carry(Middle(_doll), Middle(place));
      ASSERT_EQ(_doll->CurrentTaker(), place);
      if (!RunUntil([&] { return !_doll->IsOnTaker(); }, snatched ? 1 : kLongestUse)) Snatch();
      EXPECT_FALSE(place->isOccuped);
      ExpectFreeAndWalking();
    }
  }
}

// The clubs' own places need their machinery, so these are tried where they stand.
class ClubPlaces : public States {
 protected:
  void Enter(const char* club) {
    for (const char* key : {"SportClub_tutorial", "SpotClubLocationTutorial", "WaterClubLocationTutorial"})
      Settings::SetInt(key, 1);
    World::LoadNow(club);
    RunFrames(2);
    // The drawing club's studio has seats there; its colour lab is clear between the tap and the tank.
    _bareFloor = std::string_view(club) == "DrawClubLocation" ? 35 : kBareFloor;
    World::Find<PersonsWishesController>()->StopGenerate();
    for (const auto& other : ClubDolls::Active()) other->Hide();
    _doll = World::Find<ModifiedCharactersFactory>()->CreateCharacter(Character::Zuri, -1, {0, -3.5f, 0});
    _outfit = Worn();
    // Running water and the like belong to the club.
    while (!LocationSounds::Loops().empty()) LocationSounds::StopSound(LocationSounds::Loops().back());
  }

  // The first place of that kind that takes her, once she has the gear without which it would not.
  Ref<ActivityTaker> FindPlace(TakerType kind) const {
    const std::map<TakerType, ActivityType> gear{{TakerType::BASKETBALL_PLACE, ActivityType::BASKETBALL_BALL},
                                                 {TakerType::WATER_BALL_PLACE, ActivityType::WATER_BALL}};
    for (const auto& item : World::FindAll<MovableActivity>()) {
      if (!gear.contains(kind) || item->activityType != gear.at(kind)) continue;
      _doll->TakerComponent()->SetActivity(item);
      RunSeconds(1);
      break;
    }
    for (const auto& place : World::FindAll<ActivityTaker>()) {
      const Ref<Node> node = _doll->GetNode();
      if (place->takerType == kind && place->IsCanBeStanded(node) && place->IsCanUsed(node)) return place;
    }
    return nullptr;
  }

  void Use(Ref<ActivityTaker> place, bool snatched) {
    _doll->MovementController()->SetOnPosition(At(place));
    place->SetActivity(_doll->ActivityComponent());
    RunSeconds(1);
    if (!snatched) RunUntil([&] { return !_doll->CurrentTaker(); }, kLongestUse);
    if (_doll->CurrentTaker() && RunUntil([&] { return _doll->ActivityComponent()->IsColliderEnabled(); }, kLongestUse))
      Snatch();
    EXPECT_FALSE(place && place->isOccuped);
    _doll->BreakAllActivities();
    ExpectFreeAndWalking();
  }
};

TEST_F(ClubPlaces, EveryOtherPlaceLetsHerGo) {
  std::vector<TakerType> untried = PersonageTakersStateController::RegisteredKinds();
  std::erase_if(untried, [](TakerType kind) { return IsListed(kCommonPlaces, kind); });
  for (const char* club : {"SportClubLocation", "WaterClubLocation", "DrawClubLocation", "DanceClubLocation"}) {
    for (const TakerType kind : std::vector(untried)) {
      for (const bool snatched : {true, false}) {
        SCOPED_TRACE(fmt::format("{} {}", kind, snatched ? "snatched" : "to its end"));
        if (kind == TakerType::ENTRY_POINT && !snatched) continue;  // its end is another scene
        Enter(club);
        const Ref<ActivityTaker> place = FindPlace(kind);
        if (!place) break;
        std::erase(untried, kind);
        Use(place, snatched);
      }
    }
  }
  for (const TakerType kind : untried) ADD_FAILURE() << NameOf(kind) << " stands in no club";
}

TEST_F(ClubPlaces, AReadyMadeDollIsNotTakenForTheAvatarWithHerOutfitsId) {
  Enter("SportClubLocation");
  const auto factory = World::Find<ModifiedCharactersFactory>();
  EXPECT_EQ(factory->GetActiveDollInLocation(Character::Zuri), _doll);
  EXPECT_FALSE(factory->GetActiveDollInLocation(_doll->GetSkinIndex()));
}

TEST_F(States, AMannequinDressesOnlyThePlayersOwnDollsInWhatItShowed) {
  Settings::SetInt("SportClub_tutorial", 1);
  Settings::SetInt("SpotClubLocationTutorial", 1);
  World::LoadNow("SportClubLocation");
  RunSeconds(1);
  const auto outfit = Named("Mannequin/Outfit");
  const auto shown = [&] { return outfit->Get<OutfitVariantController>()->GetVariantForPersonage().at(0).skinName; };
  const auto avatar = ClubDolls::Active().at(0), ready_made = AddDoll({-7.5f, -3.5f});
  const std::string first = shown();

  Carry(At(outfit), Middle(ready_made));
  RunSeconds(0.5);
  EXPECT_EQ(shown(), first);
  Carry(At(outfit), Middle(avatar));
  EXPECT_EQ(avatar->SkinsController()->Skin()->GetSkinNameInSlot(Slot::Dress), first);
  EXPECT_NE(shown(), first);
  EXPECT_TRUE(avatar->IsFree());
}

TEST_F(States, EveryAnimationInTheTablesExists) {
  Open();
  Meet();
  const auto check = [&](auto kinds) {
    for (const auto kind : kinds) {
      for (const PersonagePosition position : ValuesOf<PersonagePosition>()) {
        for (const std::string_view name : PersonageAnimations::Of(kind, position)) {
          EXPECT_TRUE(_doll->AnimationController()->IsAnimationsExist(name)) << name;
        }
      }
    }
  };
  check(ValuesOf<ActivityType>());
  check(ValuesOf<TakerType>());
  check(ValuesOf<ActionsTypes>());
}

TEST_F(States, FoodLeavesHerBuoyOn) {
  Open("- {node: Buoy, template: /hub/prop, at: [-24, -3], with: {look: book, kind: LIFE_BUOY}}");
  Meet();
  for (const char* item : {"Buoy", "Cupcake"}) _doll->TakerComponent()->SetActivity(Named(item));
  ASSERT_TRUE(RunUntil([&] { return !_doll->TakerComponent()->TryToFindActivity(ActivityType::FOOD); }, kLongestUse));
  EXPECT_NE(_doll->FindBelow<Skeleton>()->ShownIn("prop"), nullptr);
}

TEST_F(States, AfterFoodInAnArmchairSheSitsAsOnAChair) {
  Open("- {node: Seat, template: /hub/seat, at: [-24, -1.7], with: {kind: ARMCHAIR}}");
  Meet();
  Named<ActivityTaker>("Seat")->SetActivity(_doll->ActivityComponent());
  _doll->TakerComponent()->SetActivity(Named("Cupcake"));
  RunSeconds(kLongestUse);
  EXPECT_EQ(Animation(_doll), "sit_chair");
}

TEST_F(States, AWishedBoardPaysOnceHoweverOftenItIsHandedOver) {
  Open("- {node: Board, template: /hub/prop, at: [-24, -3], with: {look: book, kind: SERF_BOARD, wish: READ}}");
  Meet();
  const auto board = Named("Board");
  const int before = Diamonds();
  _doll->WishesController()->SetWishedActivity(board);
  for (int turn = 0; turn < 2; ++turn) {
    Carry(At(board), Middle(_doll));
    ASSERT_TRUE(_doll->TakerComponent()->IsHasActivities());
    _doll->BreakAllActivities();
    RunSeconds(0.5);
  }
  EXPECT_EQ(Diamonds(), before + 5);
}

TEST_F(States, APropShowsItsVariantAndLeavesLaterClothesOn) {
  Open();
  Meet();
  const auto skeleton = _doll->FindBelow<Skeleton>();
  _doll->PropsController()->SetProps(ActivityType::DRINK_SODA, 2);
  EXPECT_EQ(skeleton->ShownIn("held_l")->name, "soda_mint");

  _doll->SkinsController()->Equip("outfits/outfit_aqua/outfit_0_aqua", ItemType::Dress);
  _doll->PropsController()->RemoveProps();
  EXPECT_EQ(skeleton->ShownIn("held_l"), nullptr);
  EXPECT_EQ(skeleton->ShownIn("top")->name, "outfit_0_aqua");
}

}  // namespace
}  // namespace Location
