// The club's places one by one, with dolls put there directly. A finger does the rest.
#include "characters/character_config.h"
#include "clubs/water/games/ball_games.h"
#include "clubs/water/hills/hills.h"
#include "clubs/water/items/balloons.h"
#include "clubs/water/items/hand_items.h"
#include "clubs/water/pools/running_water.h"
#include "clubs/water/shop/shop_ball.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/seasons/event_holder.h"
#include "hub/items/activity_taker.h"
#include "hub/location/location_controller.h"
#include "hub/location/personage/personage.h"
#include "support/touch.h"

namespace Location::WaterClub {
namespace {

using Doll = Ref<PersonageController>;

// Added to a doll's position to reach the point a finger takes it by, and the point an item is
// dropped on to be given.
constexpr Vec2 kHead{0, 2.8f};
constexpr Vec2 kEmptyFloor{-16, -2.5f};

// Each test starts in a newly loaded club. The helpers keep no state of their own: what they share
// is the loaded world and the main camera, which every touch moves.
class WaterClubTest : public testing::Test {
 protected:
  WaterClubTest() {
    // Stored before Enter, so that the value is already there while the club loads.
    Settings::SetInt("WaterClubLocationTutorial", 1);
    Enter();
  }

  // A test that changes a setting or the season calls this again, and looks up its nodes only
  // afterwards, because the constructor has already loaded the club with the old values.
  static void Enter() {
    World::LoadNow("WaterClubLocation");
    RunFrames(3);
  }

  // The start is spread by character: its number modulo 3 gives x = -9, -7 or -5. Two dolls in one
  // test start apart only if their remainders differ.
  static Doll MakeDoll(Character who = Character::Zuri) {
    const Doll doll = MakeCopyAt(FindTemplate<PersonageController>("clubs/water/doll"),
                                 {-9 + 2 * (int(who) % 3), -2.2f, 0}, World::FindNode("Persons"));
    // The copy gets its character and configuration before CheckMode and before a frame runs, so
    // no frame sees a doll without them.
    doll->InitializeCharacter(World::Find<LocationController>(), *CharactersSkeletonDataAssetLoader::GetConfig(who));
    doll->CheckMode();
    RunFrames();
    return doll;
  }

  static Vec2 At(std::string_view path) { return World::FindNode(path)->Position(); }
  static Vec2 At(Ref<Component> thing) { return thing->GetNode()->Position(); }

  // Brings the point to the middle of the screen.
  static Vec2 Look(Vec2 point) {
    // The view is moved before the conversion, as the screen point depends on where the camera is.
    // A touch thus lands near the middle of the screen, wherever in the club its point lies.
    Camera::Main()->GetNode()->SetPosition(point);
    return Camera::Main()->WorldToScreen(point);
  }
  static void Tap(Vec2 point) {
    TapAt(Look(point));
    RunFrames();
  }
  static void Carry(Vec2 from, Vec2 to) {
    PressAt(Look(from));
    // Look centres the view on the target, so the drag comes about by the world moving under the
    // finger. It is repeated before each move and before the lift, so the drop still lands on the
    // target if something shifts the camera in between.
    for (int frame = 0; frame < 3; ++frame) MoveTo(Look(to));
    LiftAt(Look(to));
  }
  static void Carry(Doll doll, Vec2 to) { Carry(At(doll) + kHead, to); }
  static void Give(Doll doll, std::string_view item) { Carry(At(item), At(doll) + kHead); }
  static Doll DollWithBuoy(Character who = Character::Zuri) {
    const Doll doll = MakeDoll(who);
    Carry(At("CenterHill/Stack/LentBuoy"), At(doll) + kHead);
    return doll;
  }
  // Both conditions must hold before the taker is read, so a doll with no current taker gives an
  // empty result. That equals no TakerType, which lets the tests compare the result with a kind
  // directly.
  static std::optional<TakerType> PlaceOf(Doll doll) {
    return doll->IsOnTaker() && doll->CurrentTaker() ? std::optional(doll->CurrentTaker()->takerType) : std::nullopt;
  }
  static void ExpectFreeAndWalking(Doll doll) {
    EXPECT_EQ(PlaceOf(doll), std::nullopt);
    bool walked = false;
    // The doll is looked at once a second, nine times at most, since a free doll may stand a while
    // before it sets off. The loop's step runs its second even after the doll was seen moving.
    for (int second = 0; second < 9 && !walked; ++second, RunSeconds(1)) walked |= doll->MovementController()->isMoving;
    EXPECT_TRUE(walked);
    EXPECT_EQ(doll->GetNode()->Angle(), 0);
  }
};

TEST_F(WaterClubTest, EverySlideEndsInItsPool) {
  const Doll doll = DollWithBuoy();
  std::set<Ref<ActivityTaker>> pools;
  // One round need not reach all the pools, so rounds go on until six different ones have been
  // seen, twelve at most.
  for (int round = 0; round < 12 && pools.size() < 6; ++round) {
    for (const auto& hill : World::FindAll<HillTaker>()) {
      Carry(doll, At(hill) + Vec2(0, 2));
      ASSERT_EQ(PlaceOf(doll), hill->takerType);
      // A ride gets 95 steps of a tenth, or 9.5 seconds. Stopping at the step that finds her in
      // the pool lets the distance below be taken on arrival.
      for (int tenth = 0; tenth < 95 && PlaceOf(doll) != TakerType::WATER_POOL; ++tenth) {
        RunSeconds(0.1);
      }
      ASSERT_EQ(PlaceOf(doll), TakerType::WATER_POOL);
      EXPECT_LT(glm::distance(At(doll), At(doll->CurrentTaker())), 2.3f);
      EXPECT_FALSE(hill->isOccuped);
      pools.insert(doll->CurrentTaker());
    }
  }
  EXPECT_EQ(pools.size(), 6u);
  // A WATER_POOL keeps her 5 seconds, as the table of places further down has it, so a little more
  // must see her out by herself.
  RunSeconds(5.1);
  ExpectFreeAndWalking(doll);
}

// The cabin waits at the top until she has stepped out of it, or it would pass over her head.
TEST_F(WaterClubTest, TheLiftGoesDownOnlyOnceSheIsOutOfIt) {
  const Doll doll = DollWithBuoy();
  for (int round = 0; round < 6; ++round) {
    for (const auto& hill : World::FindAll<HillTaker>()) {
      const Ref<Node> cabin = hill->GetNode()->FindChild("Lift/Cabin");
      Carry(doll, At(hill) + Vec2(0, 2));
      float highest = 0;
      for (int tick = 0; tick < 200 && PlaceOf(doll) != TakerType::WATER_POOL; ++tick) {
        RunSeconds(0.05);
        const float height = cabin->LocalPosition().y;
        highest = std::max(highest, height);
        // The cabin counts as going down once it is more than 0.1 under this ride's peak, and
        // until it is within 0.1 of the bottom. With a peak of 3, a height of 2.95 does not count
        // yet, 2.8 does, and 0.05 no longer does.
        const bool on_the_way_down = height > 0.1f && height < highest - 0.1f;
        // She is checked only while the hill still holds her under its activityPosition; during
        // that time a sinking cabin must be more than 1.5 to her side.
        if (on_the_way_down && doll->GetNode()->Parent() == hill->activityPosition) {
          ASSERT_GT(std::abs(At(doll).x - cabin->Position().x), 1.5f) << hill->GetNode()->Name();
        }
      }
      ASSERT_EQ(PlaceOf(doll), TakerType::WATER_POOL);
    }
  }
}

TEST_F(WaterClubTest, WithoutALifebuoySheIsRefusedAndAsksForOne) {
  const Doll doll = MakeDoll();
  for (const Vec2& place : {At("CenterHill") + Vec2(0, 2), At("BridgePoint") + Vec2(0, 1), Vec2(25, 6)}) {
    Carry(doll, place);
    RunSeconds(0.6);
    EXPECT_EQ(PlaceOf(doll), std::nullopt) << place.x;
    EXPECT_TRUE(doll->IsWishCloudShowed()) << place.x;
    // Dolls are made at a height of -2.2, so this says she is back on the floor and not hanging
    // where she was dropped.
    EXPECT_LE(At(doll).y, -2) << place.x;
  }
  EXPECT_FALSE(World::FindNode("CenterHill")->Get<HillTaker>()->isOccuped);
}

TEST_F(WaterClubTest, ARideThatIsCutShortFreesItsHill) {
  const Doll doll = DollWithBuoy();
  Carry(doll, At("CenterHill") + Vec2(0, 2));
  RunSeconds(2);
  // No frame runs between this and the checks: ending her states must itself free the hill and put
  // her back under Persons, the node MakeDoll creates her in.
  doll->KillAllStates();
  EXPECT_FALSE(World::FindNode("CenterHill")->Get<HillTaker>()->isOccuped);
  EXPECT_EQ(doll->GetNode()->Parent()->Name(), "Persons");
}

TEST_F(WaterClubTest, SheJumpsFromTheBridgeAndDriftsRoundAndRound) {
  const Doll doll = DollWithBuoy();
  Carry(doll, At("BridgePoint") + Vec2(0, 1));
  RunSeconds(3);
  ASSERT_EQ(PlaceOf(doll), TakerType::WATER_LONG_POOL);
  int laps = 0;
  for (int second = 0; second < 230; ++second) {
    const float before = At(doll).x;
    RunFrames(10, 0.1);
    // She drifts to the right, so a second that ends further left than it began is one in which
    // she was brought back to the start. In 230 seconds that must happen twice.
    laps += At(doll).x < before;
    ASSERT_NEAR(At(doll).y, 4.9f, 0.1f);
  }
  EXPECT_EQ(laps, 2);
}

TEST_F(WaterClubTest, EveryPlaceLetsHerGoInTimeOrWhenSheIsSnatched) {
  // The number is how many seconds a place keeps her; the test waits 0.3 longer and expects her
  // gone.
  const std::tuple<const char*, TakerType, float> places[] = {
      {"FountainPool", TakerType::WATER_POOL, 5},     {"AerobicPool", TakerType::AEROBIC_POOL, 5},
      {"Trampoline", TakerType::TRAMPOLINE_WATER, 3}, {"GunStand/Spot", TakerType::WATER_GUN, 3},
      {"Baths/shower", TakerType::SHOWER, 5},         {"Pond/Duck", TakerType::LIFE_BUOY, 11}};
  const Doll doll = MakeDoll();
  for (const auto& [path, kind, seconds] : places) {
    SCOPED_TRACE(path);
    Carry(doll, At(path) + Vec2(0, 1));
    ASSERT_EQ(PlaceOf(doll), kind);
    RunSeconds(seconds + 0.3);
    ExpectFreeAndWalking(doll);
    if (kind == TakerType::LIFE_BUOY) continue;  // she cannot be grabbed on the duck

    // The second visit is broken off after about 1 second, well before the shortest stay of 3, so
    // it is the snatching that frees her and not the time.
    Carry(doll, At(path) + Vec2(0, 1));
    RunSeconds(1);
    Carry(doll, kEmptyFloor);
    for (const auto& water : World::FindAll<ShowerController>()) EXPECT_FALSE(water->IsPlaying());
    ExpectFreeAndWalking(doll);
  }
}

TEST_F(WaterClubTest, InWinterTheViewGlidesToItsStart) {
  EventHolder::SetEvent(EventValueType::WinterEvent);
  Enter();
  RunSeconds(1.3);
  EXPECT_NEAR(At(Camera::Main()).y, 1, 0.01f);
}

TEST_F(WaterClubTest, AToyInTheWayHoldsTheDuckUp) {
  const Ref<Node> toy = World::FindNode("SplashGarden/lifebuoy");
  const Vec3 home = toy->Position();
  toy->SetPosition(At("Pond") + Vec2(1.3f, 0.1f));
  const Doll doll = DollWithBuoy();  // her own must not count
  Carry(doll, At("Pond/Duck") + Vec2(0, 1));
  // With nothing in the way the duck lets her go after 11 seconds, so finding her on it after 12
  // shows that the toy held it up. Once the toy is back home, another 11 must be enough.
  RunSeconds(12);
  EXPECT_EQ(PlaceOf(doll), TakerType::LIFE_BUOY);
  toy->SetPosition(home);
  RunSeconds(11);
  EXPECT_EQ(PlaceOf(doll), std::nullopt);
}

TEST_F(WaterClubTest, TheGunTurnsOnlyWhileADollStandsAtIt) {
  const Ref<Node> gun = World::FindNode("GunStand/Gun");
  const float at_rest = gun->Angle();
  // Seen from the gun, the finger goes from (1.5, 0.7) to (1.5, 1.5), or from about 25 to 45
  // degrees. That is a turn of some 20, of which the last check asks for more than 10.
  const auto aim_up = [&] { Carry(At("GunStand/Gun") + Vec2(1.5f, 0.7f), At("GunStand/Gun") + Vec2(1.5f, 1.5f)); };
  aim_up();
  RunSeconds(1);  // a finger that moves so little taps it, and it wobbles back to where it stood
  EXPECT_EQ(gun->Angle(), at_rest);
  Carry(MakeDoll(), At("GunStand/Spot") + Vec2(0, 1));
  RunSeconds(0.3);
  aim_up();
  EXPECT_GT(gun->Angle(), at_rest + 10);
}

TEST_F(WaterClubTest, TheGrottoPushesHerOff) {
  const Doll doll = MakeDoll();
  Carry(doll, At("Pond/Grotto") + Vec2(0.4f, 1));
  // No time is run between the drop and this check: the frames of the drag itself must be enough
  // to put her ashore.
  EXPECT_NEAR(At(doll).x, At("Grotto/Shore").x, 0.1f);
  ExpectFreeAndWalking(doll);
}

TEST_F(WaterClubTest, ABoardCarriesHerAlongTheLongPool) {
  const Doll doll = MakeDoll();
  Give(doll, "Beach/Board");
  Carry(doll, {25, 6});
  RunSeconds(2);
  EXPECT_EQ(doll->AnimationController()->CurrentAnimation(), "swim_surf_board_standing");
  Carry(doll, kEmptyFloor);
  RunSeconds(1);
  EXPECT_EQ(PlaceOf(doll), std::nullopt);
  // A second after the drop she is still near where she was put, so the pool has not drawn her
  // back.
  EXPECT_NEAR(At(doll).x, kEmptyFloor.x, 0.5f);
}

TEST_F(WaterClubTest, TwoDollsPlayVolleyball) {
  const Doll server = MakeDoll(), guest = MakeDoll(Character::Lola);
  const auto game_ball_look = [] {
    // Inactive nodes are searched too, so that the court's ball is found whether or not a game is
    // on.
    return World::Find<VolleyGameBallController>(Inactive::Include)->FindBelow<Sprite>(Inactive::Include);
  };
  // A ball that does not look like the court's own.
  Ref<VolleyBallController> ball;
  for (const Ref<VolleyBallController>& each : World::FindAll<VolleyBallController>()) {
    // Were the two pictures the same from the start, finding this ball's picture in the game later
    // would prove nothing.
    if (each->GetSprite() != game_ball_look()->picture) ball = each;
  }
  ASSERT_TRUE(ball);
  Carry(At(ball), At(server) + kHead);
  Carry(server, At("Court") + Vec2(2, 1));
  Carry(guest, At("Court") + Vec2(-2, 1));
  RunSeconds(0.5);
  EXPECT_TRUE(World::FindNode("Court/GameBall"));
  // The ball in the air is hers, and hers is out of her hands meanwhile.
  EXPECT_EQ(game_ball_look()->picture, ball->GetSprite());
  EXPECT_FALSE(ball->SpriteRenderer()->IsEnabled());
  RunSeconds(9);
  EXPECT_FALSE(server->TakerComponent()->IsHasActivities());
  EXPECT_TRUE(ball->SpriteRenderer()->IsEnabled());
  ExpectFreeAndWalking(server);
  EXPECT_EQ(PlaceOf(guest), std::nullopt);
}

// The parameter says who is snatched: true for the server, whose rally is then a wished one, false
// for the guest.
class WaterBallRally : public WaterClubTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(GuestOrWisher, WaterBallRally, testing::Bool());

TEST_P(WaterBallRally, ThePoolComesWithTheBallAndGoesWhenAPlayerIsSnatched) {
  const Doll server = MakeDoll(), guest = MakeDoll(Character::Lola);
  Give(server, "Harbour/water_ball");
  // Looked up only after the ball is given, as that is what brings the pool. The reference turns
  // empty when the pool is destroyed, which the test checks at the end.
  const Ref<WaterBallPlaceController> pool = World::Find<WaterBallPlaceController>();
  ASSERT_TRUE(pool);
  const bool server_leaves = GetParam();
  // A wished rally is ended by its wish bar, which leaves with her.
  if (server_leaves) server->WishesController()->SetWishedTaker(pool->Get<ActivityTaker>());
  Carry(server, At(pool) + Vec2(2, 2));
  Carry(guest, At(pool) + Vec2(-2, 2));
  RunSeconds(1);
  ASSERT_TRUE(World::FindNode("Anchor/water_ball_place/GameBall"));

  Carry(server_leaves ? server : guest, kEmptyFloor);
  RunSeconds(7);
  EXPECT_FALSE(pool);
  ExpectFreeAndWalking(server_leaves ? guest : server);
  EXPECT_TRUE(World::FindNode("Harbour/water_ball/Look")->Get<Sprite>()->IsEnabled());
}

TEST_F(WaterClubTest, ABalloonIsFilledGivenAndLetFly) {
  const auto balloons = [] { return World::FindAll<MainBaloonController>().size(); };
  const size_t at_first = balloons();
  RunSeconds(1);
  const Ref<MainBaloonController> balloon = World::Find<MainBaloonController>();
  const auto rope = balloon->FindBelow<HeliosRopeBalonActivity>();
  Carry(At(balloon->FindBelow<HeliosBaloonActivity>()) - Vec2(0, 0.3f), At("GasTank/Nozzle"));
  RunSeconds(7);
  const Doll doll = MakeDoll();
  Carry(At(rope), At(doll) + kHead);
  EXPECT_EQ(rope->currentTaker, doll->TakerComponent());
  // The balloon she holds still counts, and a new one has joined it; when hers has flown off, the
  // number is back where it began.
  EXPECT_EQ(balloons(), at_first + 1);
  Carry(At(rope), kEmptyFloor);
  RunSeconds(8);
  EXPECT_FALSE(balloon);
  EXPECT_EQ(balloons(), at_first);
}

TEST_F(WaterClubTest, TheCarouselAlwaysShowsThreeBalls) {
  Tap(At("Carousel/RightButton"));
  RunSeconds(0.5);
  Tap(At("Carousel/Middle"));
  ASSERT_TRUE(World::Find<OutfitShopItemActivity>());
  for (const char* button : {"LeftButton", "LeftButton", "RightButton"}) {
    Tap(At(button));
    // Only the frames run inside Tap pass between the two taps, so the second comes while the
    // balls still turn. It must neither add a ball nor lose one.
    Tap(At(button));  // too soon
    RunSeconds(0.5);
    EXPECT_EQ(World::FindAll<ShopBallController>().size(), 3u);
  }
  // Nobody took the prize that was opened in the middle, and turning the carousel clears it away.
  EXPECT_FALSE(World::Find<OutfitShopItemActivity>());
}

TEST_F(WaterClubTest, TheCarouselTurnsOnWhenItsPrizeIsGone) {
  Tap(At("Carousel/RightButton"));
  RunSeconds(0.5);
  Tap(At("Carousel/Middle"));
  // The prize goes without the carousel's doing, as it does when somebody takes it, and a turn
  // must still work with nothing left to clear away.
  World::Find<OutfitShopItemActivity>()->GetNode()->Destroy();
  RunSeconds(0.5);
  const std::vector<Ref<ShopBallController>> before = World::FindAll<ShopBallController>();
  Tap(At("Carousel/LeftButton"));
  RunSeconds(0.5);
  EXPECT_NE(World::FindAll<ShopBallController>(), before);
}

TEST_F(WaterClubTest, TheShelvesAreRememberedAsTheyStand) {
  constexpr std::string_view kKey = "ActivitiesData_WATER_CLUB";
  const auto entry = [](int shelf) {
    // The text is compared whole with what the club stores, so the order of the fields and the
    // lack of spaces count. The doubled braces come out single.
    return fmt::format(R"({{"takerIndex":{},"skin":"outfits/outfit_aqua/outfit_0_aqua","itemType":3,"takerType":76}})",
                       shelf);
  };
  const auto record = [](const std::string& entries) { return fmt::format(R"({{"ActivitiesData":[{}]}})", entries); };
  Settings::SetText(kKey, record(entry(0) + "," + entry(1)));
  Enter();
  const std::vector<Ref<Node>> shelves = World::FindNode("Shelves")->Children();
  const auto shelf = [&](int id) { return Vec2(shelves[id]->Position()); };

  Carry(shelf(1), shelf(1) - Vec2(0, 5));  // dropped on nothing
  RunSeconds(1);
  EXPECT_EQ(Settings::GetText(kKey), record(entry(0) + "," + entry(1)));
  Carry(shelf(1), shelf(2));
  RunFrames();
  EXPECT_EQ(Settings::GetText(kKey), record(entry(0) + "," + entry(2)));
  Carry(shelf(2), shelf(0));  // in place of its twin
  RunFrames();
  EXPECT_EQ(Settings::GetText(kKey), record(entry(0)));

  const Doll avatar = MakeDoll(Character::Avatar);
  // Given to the avatar, the outfit must leave both the record and the world; left in the record,
  // it would hang on its shelf again at the next load.
  Carry(shelf(0), At(avatar) + kHead);
  RunFrames(2);
  EXPECT_EQ(Settings::GetText(kKey), record(""));
  EXPECT_FALSE(World::Find<OutfitShopItemActivity>());
  ExpectFreeAndWalking(avatar);
}

// Lying about, a piece stands on its shadow; hung on a shelf or dressed on a form it has none.
TEST_F(WaterClubTest, AnOutfitHasAShadowOnlyWhereItLies) {
  // Both pieces have index 0 and differ in takerType, 76 and 77, so each goes to its own kind of
  // place.
  Settings::SetText("ActivitiesData_WATER_CLUB",
                    R"({"ActivitiesData":[)"
                    R"({"takerIndex":0,"skin":"outfits/outfit_aqua/outfit_0_aqua","itemType":3,"takerType":76},)"
                    R"({"takerIndex":0,"skin":"outfits/outfit_aqua/outfit_1_aqua","itemType":3,"takerType":77}]})");
  Enter();
  const auto shadow = [](const Ref<OutfitShopItemActivity>& item) {
    return item->GetNode()->FindChild("Shadow")->Get<Sprite>();
  };
  std::vector<Ref<OutfitShopItemActivity>> hung = World::FindAll<OutfitShopItemActivity>();
  ASSERT_EQ(hung.size(), 2u);
  for (const auto& item : hung) EXPECT_FALSE(shadow(item)->IsEnabled());

  Tap(At("Carousel/RightButton"));
  RunSeconds(0.5);
  Tap(At("Carousel/Middle"));
  RunSeconds(1);
  const auto all = World::FindAll<OutfitShopItemActivity>();
  // The prize is the one piece that was not among those hung at the start, so its place in the
  // list does not matter.
  const auto lying = std::ranges::find_if(all, [&](const auto& item) { return !std::ranges::count(hung, item); });
  ASSERT_NE(lying, all.end());
  const Ref<Sprite> look = (*lying)->GetNode()->FindChild("Look")->Get<Sprite>();
  // The bottom of the drawn picture is the node's height plus the picture's lowest point times the
  // scale. For a node at 1, a lowest point of -0.5 and a scale of 2, that is 0.
  const float lowest = look->GetNode()->Position().y + look->picture->Bounds().min.y * look->GetNode()->LocalScale().y;
  EXPECT_TRUE(shadow(*lying)->IsEnabled());
  EXPECT_NEAR(shadow(*lying)->GetNode()->Position().y, lowest, 0.1f);
}

TEST_F(WaterClubTest, TheCashBoxPrintsAgainOnceTheCheckIsInTheBin) {
  const Ref<Node> check = World::FindNode("Slot/Check");
  for (int round = 0; round < 2; ++round) {
    Tap(At("CashBox") + Vec2(0.4f, 0.3f));
    RunSeconds(3.1);
    // A height scale of 1 is a check fully printed, and 0 is none in the slot. The second round
    // shows that the bin has made the box ready again.
    EXPECT_EQ(check->LocalScale().y, 1);
    Carry(At("Slot/Check") + Vec2(0, 0.7f), At("Bin/Mouth"));
    RunSeconds(1);
    EXPECT_EQ(check->LocalScale().y, 0);
  }
}

}  // namespace
}  // namespace Location::WaterClub
