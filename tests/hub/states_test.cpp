// Every state that is registered, whoever wrote it, must let the doll go again.
#include "hub/club_fixture.h"
#include "hub/items/states/state_factories.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

class States : public Club {
 protected:
  static constexpr double kLongestUse = 20;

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
    Camera::Main()->GetNode()->SetPosition(Vec2(-30, 0));
    MoveTo({640, 300});
    RunSeconds(0.5);
    EXPECT_NEAR(At(_doll).x, -30, 0.01f);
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
};

TEST_F(States, EveryItemLetsHerGo) {
  using enum ActivityType;
  // These dress her for good, and are tested by that.
  constexpr std::array kClothes{OUTFIT, SHOP_OUTFIT, SHOP_ACCESSORY};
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
      // What has no timer is taken from her; and after some she stays until she is moved.
      RunUntil([&] { return !_doll->TakerComponent()->IsHasActivities(); }, kLongestUse);
      _doll->BreakAllActivities();
      if (!RunUntil([&] { return _doll->MovementController()->isMoving; }, 8)) Snatch();
      ExpectFreeAndWalking();
    }
  }
}

TEST_F(States, EveryCommonPlaceLetsHerGo) {
  using enum TakerType;
  for (const TakerType kind : {CHAIR, RECEPTION_CHAIR, ARMCHAIR, PILLOW, LONGUE, STAGE, SHOWER, PHOTO_ZONE_DANCE,
                               MIRROR, DRUMS1, DRUMS2, PIANO}) {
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
