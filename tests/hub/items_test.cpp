#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "gameflow/content_items/content_item.h"
#include "gameflow/seasons/event_holder.h"
#include "hub/club_fixture.h"
#include "hub/dolls/outfits/outfit_item.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

bool IsShown(Ref<Component> item) { return item->FindBelow<Sprite>()->IsEnabled(); }

TEST_F(Club, AnItemStaysOnATableWithinItsEdgesAndElseGoesHome) {
  Open();
  const auto cup = Named("Cup");
  const Vec2 home = At(cup);
  Carry(home, {3, -4});
  RunSeconds(1);
  EXPECT_EQ(At(cup), home);

  Carry(home, {1.25f, -0.4f});
  RunSeconds(1);
  EXPECT_NEAR(At(cup).x, 0.9f, 0.01f);
  EXPECT_EQ(cup->currentTaker, Named<ActivityTaker>("CafeTable"));
}

TEST_F(Club, BinnedFoodComesBackAndABinnedDrinkDoesNot) {
  Open();
  const auto cake = Named("Cupcake"), cup = Named("Cup");
  for (const auto& item : {cake, cup}) Carry(At(item), {-3.6f, -0.7f});
  RunSeconds(1);
  EXPECT_TRUE(IsShown(cake) && cake->IsColliderEnabled());
  EXPECT_FALSE(IsShown(cup) || cup->IsColliderEnabled());
  Carry(At(cake), {0, -0.3f});
  EXPECT_EQ(cake->currentTaker, Named<ActivityTaker>("CafeTable"));
}

TEST_F(Club, AServingShowsOnATableAndHidesAtItsPile) {
  Open();
  const auto apple = Named("Apples/Serving");
  EXPECT_FALSE(IsShown(apple));
  Carry(At(apple), {0, -0.3f});
  EXPECT_TRUE(IsShown(apple));
  Carry(At(apple), {3, -4});
  RunSeconds(1);
  EXPECT_FALSE(IsShown(apple));
}

TEST_F(Club, ShelfItemsChangePlacesAndComeBackToTheNewOne) {
  Open();
  const auto doll = AddDoll({0, -3.5f});
  const auto teddy = Named("Teddy"), duckling = Named("Duckling");
  const Vec2 left = At(teddy), right = At(duckling);
  Carry(left, right);
  RunSeconds(0.5);
  EXPECT_EQ(At(teddy), right);
  EXPECT_EQ(At(duckling), left);

  Carry(right, Middle(doll));
  EXPECT_TRUE(teddy->GetNode()->IsWithin(doll->GetNode()));
  RunSeconds(4);
  EXPECT_NEAR(glm::distance(At(teddy), right), 0, 1e-4);
}

TEST_F(Club, ADoorKeepsItsContentsUntilItIsOpened) {
  Open();
  Camera::Main()->GetNode()->SetPosition(Vec2(-10, 0));
  const auto trophy = Named("Trophy");
  Tap(At(trophy));
  EXPECT_TRUE(trophy->IsColliderEnabled());
  Tap(At(trophy) + Vec2(1, 0));
  EXPECT_FALSE(trophy->IsColliderEnabled());
}

TEST_F(Club, ACupboardShowsItsOwnThingsThroughItsOpeningAndTakesNoOthers) {
  Open();
  const auto cupboard = Named<ActivityTaker>("Cupboard");
  const auto cactus = Named("Cupboard/Items/Left"), cap = Named("Cupboard/Items/Right"), teddy = Named("Teddy");
  const Vec2 left = At(cactus), right = At(cap);
  Camera::Main()->GetNode()->SetPosition(Vec2(-3, 0));
  Tap(left);
  PressAt(OnScreen(left));
  EXPECT_EQ(cactus->FindBelow<Sprite>()->masking, Masking::None);
  MoveTo(OnScreen(right));
  RunFrames();
  LiftAt(OnScreen(right));
  RunSeconds(0.5);
  EXPECT_LT(glm::distance(At(cactus), right) + glm::distance(At(cap), left), 1e-3);
  EXPECT_EQ(cactus->FindBelow<Sprite>()->masking, Masking::Inside);
  EXPECT_FALSE(cupboard->IsCanUsed(teddy->GetNode()));

  Tap(At(cupboard) + Vec2(1.5f, 0));
  EXPECT_FALSE(cactus->IsColliderEnabled() || cap->IsColliderEnabled());
}

TEST_F(Club, TheTelevisionGoesOnWhereItStoppedAndShowsWinterSlidesInWinter) {
  EventHolder::SetEvent(EventValueType::WinterEvent);
  Open();
  const auto screen = Named<Sprite>("Television/Screen");
  const auto shows = [&](std::string_view slide) {
    return screen->IsEnabled() && screen->picture == Catalog::Load<Picture>(fmt::format("clubs/sport/art/{}", slide));
  };
  Tap(At(screen));
  RunSeconds(2.5);
  EXPECT_TRUE(shows("lobby_slide_gym"));
  Tap(At(screen));
  EXPECT_FALSE(screen->IsEnabled());
  Tap(At(screen));
  EXPECT_TRUE(shows("lobby_slide_cup"));
  RunSeconds(2.5);
  EXPECT_TRUE(shows("lobby_slide_winter_snowman"));
}

TEST_F(Club, AClosedRoomIsPaidForOnceAndThenLeadsIn) {
  Open(R"(
- node: Sign
  at: [0, -5]
  CircleCollider: {radius: 1, trigger: true}
  ResourceBilling: {price: 30}
  RoomEnterController: {scene: Map, priceText: ./Price, panel: ./Panel, playButton: ./Go, price: ./Price, resourceBilling: .}
  children: [{node: Price, WorldText: {}}, {node: Panel}, {node: Go}])");
  const int before = Diamonds();
  Tap({0, -5});
  EXPECT_FALSE(World::FindNode("Sign/Price"));
  Tap({0, -5});
  EXPECT_TRUE(RunUntil([] { return World::ActiveScene() == "Map"; }, 10));
  EXPECT_EQ(Diamonds(), before - 30);
}

TEST_F(Club, TwoCopiesOfAPricedPieceAreChargedForOnce) {
  Open();
  const Ref<Node> piece =
      MakeCopy(FindTemplate<Common::ContentItem>("characters/wardrobe/hair_4_aqua"), Node::Create("Stock"))->GetNode();
  const auto make = [&] { return WaterClub::MakeOutfitItem(piece, Node::Create("Holder"), nullptr); };
  const int before = Diamonds();
  for (const auto& copy : {make(), make()}) {
    ASSERT_FALSE(copy->IsCanMove);
    copy->Get<WaterClub::OutfitShopPurchaseController>()->TryToBuy();
    EXPECT_TRUE(copy->IsCanMove);
  }
  EXPECT_EQ(Diamonds(), before - piece->Get<GameResources::ResourceBilling>()->Price());
}

TEST_F(Club, OnlyOneSpeakerPlays) {
  Open("- {node: Loud, template: /hub/speaker, each: [{at: [-3, -5]}, {at: [3, -5], with: {tune: 2}}]}");
  const auto playing = [](int tune) { return bool(LocationSounds::GetActivitySound(ActivityType::SPEAKERS, tune)); };
  Tap({-3, -4});
  EXPECT_TRUE(playing(0));
  Tap({3, -4});
  EXPECT_TRUE(playing(2) && !playing(0));
  Tap({3, -4});
  EXPECT_FALSE(playing(2));
}

}  // namespace
}  // namespace Location
