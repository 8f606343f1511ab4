// The basket keeps what is dropped into it where it fell, within its rim.
#include "clubs/draw/items/basket.h"

#include "hub/club_fixture.h"

namespace Location::DrawClub {
namespace {

TEST_F(Club, ADropInsideTheBasketStaysAndOneFarOutsideLandsOnItsRim) {
  Open(R"(
- node: Basket
  at: [2, 3.5]
  BoxCollider: {size: [8, 3], trigger: true}
  BacketHolderTaker:
    {takerType: BACKET_HOLDER, indexDrop: 9, activitiesTypes: ITEM_ON_SHELF, activityPosition: ./Inside, MAXx: 1,
     MINx: -1, MAXy: 0.4, MINy: -0.3}
  children: [{node: Inside, at: [0, -0.5]}]
)");
  const auto teddy = Named("Teddy"), duckling = Named("Duckling");
  const auto basket = Named<ActivityTaker>("Basket");
  Carry(At(teddy), {2.5f, 3.1f});
  EXPECT_NEAR(glm::distance(At(teddy), Vec2(2.5f, 3.1f)), 0, 0.05f);
  EXPECT_EQ(teddy->currentTaker, basket);
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_put_toy_to_basket_to_ZUM"));

  Carry(At(duckling), {5.5f, 4.8f});  // beyond the right and upper edges
  EXPECT_NEAR(At(duckling).x, 3, 0.01f);
  EXPECT_NEAR(At(duckling).y, 3.4f, 0.01f);
  EXPECT_EQ(duckling->GetNode()->LocalPosition().z, 0);

  Carry(At(duckling), {-1.5f, 2.2f});  // beyond the left and lower ones
  EXPECT_NEAR(At(duckling).x, 1, 0.01f);
  EXPECT_NEAR(At(duckling).y, 2.7f, 0.01f);
}

}  // namespace
}  // namespace Location::DrawClub
