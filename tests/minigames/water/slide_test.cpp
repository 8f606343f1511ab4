/*
 * Lets a racer slide past pads, traps, diamonds and gates and checks where she is, how fast she
 * moves and what she has collected. The fixture builds a small scene from the text each test
 * passes in and starts her at once. Most expected values follow from her speed of 5: after t
 * seconds she is near x = 5t unless something holds or drives her.
 */
#include "engine/render/sorting.h"
#include "engine/scene/world.h"
#include "framework/scenes/character_transfer_info.h"
#include "minigames/water/slide/character.h"
#include "support/support.h"

namespace Game::WaterClub::WaterSlide::Scripts {
namespace {

// Stands in for the player's controls: a test sets the tilt directly and raises the jump event
// through the fixture.
struct Stick : Object, IInputSystem {
  Vec2 Direction() const override { return tilt; }

  Vec2 tilt;
};

// The player's racer at the origin, sliding to the right at 5 a second among the given things.
class WaterSlideRacer : public testing::Test {
 protected:
  void Slide(std::string_view things = "") {
    // The doubled braces are for the formatter, which turns them into single ones. The inserted
    // text is not formatted again, so tests write plain braces in it.
    LoadTestScene(fmt::format("- {{node: Ear, FxSoundPlayer: {{}}}}\n- {{template: racer}}\n{}", things),
                  "minigames/water/slide");
    racer = World::Find<Character>();
    racer->Initialize(Entity::Player, CharacterTransferInfo::Character, *CharacterTransferInfo::SkinVariant,
                      stick.get(), std::make_shared<ConstantMovementDirectionCalculation>(Vec2(1, 0)), true, true,
                      Layers::Player());
    racer->BeginMovement();
  }
  Vec3 Place() const { return racer->GetNode()->Position(); }
  Vec2 Velocity() const { return racer->Get<VelocityMovement>()->Velocity(); }
  // Not a mere question: it presses jump and then tells whether a jump is under way.
  bool Jumps() {
    stick->OnJump();
    return racer->Get<Jump>()->IsJumping();
  }

  Owned<Stick> stick = MakeOwned<Stick>();
  Ref<Character> racer;
};

TEST_F(WaterSlideRacer, SteersOnlyAcrossTheSlideAndTheLastPadDecidesHerSpeed) {
  Slide("- {template: foam, at: [2, 0]}\n- {template: boost, at: [4, 0]}");
  RunSeconds(2);  // the foam's time has run out, the boost's has not
  EXPECT_NEAR(Velocity().x, 8, 0.05);
  // The backward part of the tilt must have no effect: x comes back to the usual 5 while y gets 4.
  stick->tilt = {-1, 1};
  RunSeconds(2);
  EXPECT_NEAR(Velocity().x, 5, 0.05);
  EXPECT_NEAR(Velocity().y, 4, 0.05);
}

TEST_F(WaterSlideRacer, AJumpClearsDiamondsAndWhirlpoolsButNotThoseBeyond) {
  Slide("- {template: diamond, each: [{at: [2, 0]}, {at: [9, 0]}]}\n- {template: whirlpool, at: [2.2, 0]}");
  ASSERT_TRUE(Jumps());
  // Enough to pass x = 9 at the usual speed. The total of 5 is one diamond, the second, since the
  // first lies under the jump.
  RunSeconds(2.5);
  EXPECT_EQ(racer->Collector->TotalCount(), 5);
  EXPECT_THAT(Recorded("sound"), testing::Not(testing::Contains("SFX_whirlpool")));
}

TEST_F(WaterSlideRacer, NoJumpStartsWhileSheCelebrates) {
  Slide();
  racer->Animations()->Enter<WinState>();
  EXPECT_FALSE(Jumps());
  // The refused jump must not have switched off her contact with bonuses, or she would slide
  // through them.
  EXPECT_TRUE(Physics::LayersMeet(Layers::Player(), Layers::Bonus()));
  RunSeconds(3);
  EXPECT_TRUE(Jumps());
}

TEST_F(WaterSlideRacer, OnlyTheOtherRacerStandsInTheWayOfAJump) {
  Slide("- {node: Rival, layer: WaterSlide_Enemy, at: [0, 1], CircleCollider: {}}");
  // The magnet is switched on beforehand to show that it does not block the second jump.
  racer->Magnet->Activate();
  EXPECT_FALSE(Jumps());
  racer->GetNode()->SetPosition(Vec2(5, 0));
  EXPECT_TRUE(Jumps());
}

TEST_F(WaterSlideRacer, FountainsAndWhirlpoolsHoldHerOnceAndLetGo) {
  for (const char* trap : {"fountain", "whirlpool"}) {
    Slide(fmt::format("- {{template: {}, at: [2, 0]}}", trap));
    RunSeconds(0.6);
    EXPECT_FALSE(Jumps()) << trap;
    // Free, she would have reached 3 by now, so a smaller x shows that the trap has her.
    EXPECT_LT(Place().x, 3) << trap;
    RunSeconds(3.4);
    EXPECT_GT(Place().x, 8) << trap;
    EXPECT_NEAR(Place().y, 0, 0.2) << trap;
    // She must not stay attached to the trap's node after it lets go.
    EXPECT_FALSE(racer->GetNode()->Parent()) << trap;
    EXPECT_TRUE(Jumps()) << trap;
  }
}

TEST_F(WaterSlideRacer, TheMagnetDrawsInDiamondsForFiveSeconds) {
  Slide("- {template: magnet, at: [2, 0]}\n- {template: diamond, each: [{at: [9, 3]}, {at: [20, -3]}, {at: [38, 3]}]}");
  // She takes the magnet at about 0.4 seconds and has it until about 5.4, near x = 27. That covers
  // the diamonds at 9 and 20 but not the one at 38, which she passes three units to the side: two
  // diamonds, 10 points.
  RunSeconds(9);
  EXPECT_EQ(racer->Collector->TotalCount(), 10);
}

TEST_F(WaterSlideRacer, TriggersTurnHerRoundAndSortHerAmongOthers) {
  Slide(R"(
- node: Region
  LayersSorting: {layerSortablesBehaviours: ./*}
  PositionSortingRule: {MinOrderInLayer: 10, Step: 2}
  children: [{template: sortable, each: [{at: [0, -1]}, {at: [0, 1]}]}]
- {template: gate, at: [3, 0], TriggerFlip: {}, TriggerSwitchLayerSortable: {current: /Region}})");
  const Ref<Node> doll = racer->GetNode()->FindChild("Doll");
  const float facing = doll->LocalScale().x;
  RunSeconds(2);
  EXPECT_EQ(doll->LocalScale().x, -facing);
  // With her there are three to sort, at -1, 0 and 1, and the orders are 10, 12 and 14. She is in
  // the middle and gets 12 whichever end comes first.
  EXPECT_EQ(racer->Get<SortGroup>()->order, 12);
}

TEST(WaterSlideSwinger, ComesIntoItsRangeFromOutsideAndSwingsThroughIt) {
  LoadTestScene("- {template: swinger, rotation: -90}", "minigames/water/slide");
  const Ref<Node> bar = World::Find<Body>()->GetNode();
  RunSeconds(2);
  EXPECT_NEAR(TurnBetween(0, bar->Angle()), 50, 4);
  RunSeconds(1);
  EXPECT_NEAR(TurnBetween(0, bar->Angle()), -20, 5);
}

}  // namespace
}  // namespace Game::WaterClub::WaterSlide::Scripts
