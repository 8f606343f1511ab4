// The puzzle room's and the garage café's rules that a play-through cannot bring about at will: exact moments, taps
// within one frame, and what two things that share a sound do to each other.
#include <gmock/gmock.h>

#include "clubs/draw/cafe/juicer.h"
#include "clubs/draw/garage/taxi.h"
#include "clubs/draw/puzzles/colors_shelf.h"
#include "clubs/draw/puzzles/tile_puzzle.h"
#include "engine/render/sprite.h"
#include "hub/club_fixture.h"
#include "media/audio/location_sounds.h"
#include "support/sliding_tiles.h"

namespace Location::DrawClub {
namespace {

using Pyatnashki::BoxController;
using Pyatnashki::FieldController;

// Opens both rooms in one world for all the fixtures below. The rooms lie far apart along x, the
// puzzles around -60 to -52 and the café around 84 to 95, so a test that taps or carries first
// moves the camera with LookAt.
class DrawRooms : public Club {
 protected:
  void SetUp() override {
    OpenFrame(-75, 105, "- include: [/clubs/draw/rooms/puzzles, /clubs/draw/rooms/garage_cafe]");
  }

  // The camera is moved first and then given time to take effect, so that a tap that follows is
  // worked out from the new view.
  static void LookAt(float x) {
    Camera::Main()->GetNode()->SetPosition(Vec3(x, 0, -10));
    RunFrames();
  }
  static bool IsPlaying(const std::string& sound) { return static_cast<bool>(LocationSounds::GetPlaying(sound)); }
  // The count covers everything recorded so far, so a test that repeats an action compares it with
  // a count taken before.
  static int Count(std::string_view sound) { return static_cast<int>(std::ranges::count(Recorded("sound"), sound)); }
};

// --- The tile puzzle

SlidingTiles::Field Read(Ref<FieldController> puzzle) {
  // Turns the puzzle into the plain field that the solver works on, with 0 for the gap. Cells are
  // numbered 3 * x + y, so cell 5 is x = 1, y = 2; the tests undo this with / 3 and % 3.
  SlidingTiles::Field field{};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      const int number = puzzle->At(x, y)->Index();
      field[SlidingTiles::CellOf(x, y)] = number == BoxController::kEmpty ? 0 : number;
    }
  }
  return field;
}

TEST_F(DrawRooms, ATileMovesOnlyBesideTheGapAndEndsWhereItsLastTapSentIt) {
  const auto puzzle = Named<FieldController>("TilePuzzle");
  RunSeconds(0.5);
  // The shuffle is random, so the cells to tap are worked out from wherever the gap is. With the
  // gap at (1, 2) the far cell is (0, 0), with it at (0, 2) it is (2, 0): it differs from the gap
  // in both x and y, and so is never beside it.
  const SlidingTiles::Field start = Read(puzzle);
  const int gap = SlidingTiles::GapOf(start), gx = gap / 3, gy = gap % 3;
  // The cell diagonal to the gap, or across the field from it: it cannot move, and still it clicks.
  const int far_x = gx == 1 ? 0 : 2 - gx, far_y = gy == 1 ? 0 : 2 - gy;
  puzzle->ClickToSwap(far_x, far_y);
  RunFrames();  // a sound asked for twice in one frame is heard once
  // A tap on the gap itself moves nothing either, but it clicks too.
  puzzle->ClickToSwap(gx, gy);
  EXPECT_EQ(Read(puzzle), start);
  // Either of two clips may be played for a click, so only their sum is certain.
  EXPECT_EQ(Count("SFX_number_puzzle_move_1") + Count("SFX_number_puzzle_move_2"), 2);

  // Twice in one frame: it slides into the gap and straight back, and ends where it began.
  const int nx = gx > 0 ? gx - 1 : gx + 1;
  // The neighbour is taken along x: for a gap in column 0 it is column 1, for column 1 it is 0,
  // and for column 2 it is 1.
  const Ref<BoxController> tile = puzzle->At(nx, gy);
  puzzle->ClickToSwap(nx, gy);
  // The field changes at once, before any slide is seen. That is why the next tap has to name the
  // gap's old cell to reach the same tile.
  EXPECT_EQ(puzzle->At(gx, gy), tile);
  puzzle->ClickToSwap(gx, gy);
  RunSeconds(BoxController::kSlideSeconds + 0.05);
  EXPECT_EQ(Read(puzzle), start);
  // A tile's local position equals its cell, one unit to a cell. Comparing it catches a first
  // slide that would still pull the tile to the wrong place.
  EXPECT_EQ(tile->LocalPos(), Vec2(static_cast<float>(nx), static_cast<float>(gy)));
}

// The second round starts from the field that the first one shuffled, so it also shows that the
// puzzle can be solved and paid for again.
TEST_F(DrawRooms, EverySolvePaysEvenWhileTheTilesStillSlide) {
  const auto puzzle = Named<FieldController>("TilePuzzle");
  for (int solve = 1; solve <= 2; ++solve) {
    SCOPED_TRACE(solve);
    const int before = Diamonds(), done = Count("SFX_puzzle_done");
    std::vector<int> taps = SlidingTiles::PlanTaps(Read(puzzle));
    // An empty plan would tap nothing, and the checks below would then say nothing about solving.
    ASSERT_FALSE(taps.empty());
    for (const int cell : taps) puzzle->ClickToSwap(cell / 3, cell % 3);  // all in one frame
    EXPECT_EQ(Diamonds(), before + FieldController::kReward);
    EXPECT_EQ(Count("SFX_puzzle_done"), done + 1);
    EXPECT_NE(Read(puzzle), SlidingTiles::Home()) << "shuffled again at once";
    RunSeconds(0.5);
    // All nine boxes are compared, the empty one included, since the solving taps and the shuffle
    // overlapped without a frame between them.
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) EXPECT_EQ(puzzle->At(x, y)->LocalPos(), Vec2(static_cast<float>(x), y));
    }
  }
}

TEST_F(DrawRooms, AFieldLeftHomeCountsAsSolvedAtTheNextTapThatMovesNothing) {
  const auto puzzle = Named<FieldController>("TilePuzzle");
  for (const int cell : SlidingTiles::PlanTaps(Read(puzzle))) {
    const int x = cell / 3, y = cell % 3;
    // GetDx and GetDy give the way from this tile to the gap, so they must be asked for afresh
    // before each swap.
    puzzle->Swap(x, y, puzzle->GetDx(x, y), puzzle->GetDy(x, y));  // as a shuffle moves them: no test, no reward
  }
  // The field is now in order and yet unpaid, which is the state this test is about.
  ASSERT_EQ(Read(puzzle), SlidingTiles::Home());
  const int before = Diamonds();
  puzzle->ClickToSwap(0, 2);  // the 1, far from the gap
  EXPECT_EQ(Diamonds(), before + FieldController::kReward);
}

TEST_F(DrawRooms, TheShuffleNeverMovesTheGapTheSameWayTwiceInARow) {
  const auto puzzle = Named<FieldController>("TilePuzzle");
  // The middle cell is used because all four directions are open there, so the edge of the field
  // rules none out. The first move is drawn before the loop to have something to compare with.
  Vec2 last = puzzle->GetValidMove(1, 1);
  for (int i = 0; i < 200; ++i) {
    const Vec2 move = puzzle->GetValidMove(1, 1);
    EXPECT_NE(move, last);
    last = move;
  }
  for (int i = 0; i < 50; ++i) {
    // From the corner (0, 0), left and down would leave the field.
    const Vec2 corner = puzzle->GetValidMove(0, 0);  // only right or up
    EXPECT_TRUE(corner == Vec2(1, 0) || corner == Vec2(0, 1)) << corner.x << " " << corner.y;
  }
}

// --- The colour shelf

class ColorShelf : public DrawRooms {
 protected:
  void SetUp() override {
    DrawRooms::SetUp();
    LookAt(-52);
    // The slots are the places where the jars stand at the start, named from left to right. They
    // stay fixed while the jars move, so Order and In can look up who stands where.
    for (const char* jar : {"Green", "Red", "Purple", "Orange", "Blue", "Yellow"}) slots.push_back(At(Named(jar)));
  }
  // What each slot holds, by colour number, from the left.
  std::vector<int> Order() const {
    // A jar that is held or still gliding matches no slot and adds no number, so the list has six
    // entries only when all the jars have come to rest.
    std::vector<int> order;
    for (const Vec2& slot : slots) {
      for (const auto& jar : World::FindAll<ItemColorsInOrderActivity>()) {
        if (glm::distance(At(jar), slot) < 0.01f) order.push_back(jar->OrderIndex());
      }
    }
    return order;
  }
  Ref<ItemColorsInOrderActivity> In(size_t slot) const {
    for (const auto& jar : World::FindAll<ItemColorsInOrderActivity>()) {
      if (glm::distance(At(jar), slots[slot]) < 0.01f) return jar;
    }
    return nullptr;
  }
  // She carries a jar by its middle and lets go with its foot on the slot.
  void Move(size_t from, size_t to) {
    // The jar is gripped 0.6 above its foot, while the place to let go is the slot itself. The
    // pause then lets both jars finish gliding.
    Carry(slots[from] + Vec2(0, 0.6f), slots[to]);
    RunSeconds(0.3);
  }

  std::vector<Vec2> slots;
};

TEST_F(ColorShelf, JarsChangePlacesAndTheRainbowPaysOnceWhicheverWayItRuns) {
  const auto shelf = Named<ColorsInOrderShelfItemsHolderController>("ColorShelf");
  const int before = Diamonds();
  Move(0, 0);  // back onto its own slot: nothing changes, and the order is tested
  EXPECT_EQ(Order(), (std::vector{3, 0, 5, 1, 4, 2}));
  // Slots 0 and 2 trade their jars, so 3, 0, 5 becomes 5, 0, 3 and the rest stays.
  Move(0, 2);
  EXPECT_EQ(Order(), (std::vector{5, 0, 3, 1, 4, 2}));
  // Puts the jars in order by swaps, one slot at a time. From 5, 0, 3, 1, 4, 2 it goes to 0, 5, 3,
  // 1, 4, 2, then 0, 1, 3, 5, 4, 2, then 0, 1, 2, 5, 4, 3, and the fourth swap sorts it. Until
  // then nothing may be paid.
  for (size_t place = 0; place < slots.size(); ++place) {
    const std::vector<int> order = Order();
    const size_t from = static_cast<size_t>(std::ranges::find(order, static_cast<int>(place)) - order.begin());
    if (from != place) Move(from, place);
    if (!std::ranges::is_sorted(Order())) EXPECT_EQ(Diamonds(), before);
  }
  EXPECT_EQ(Order(), (std::vector{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Diamonds(), before + ColorsInOrderShelfItemsHolderController::kReward);

  // Turned round, it is in order too, and pays nothing more.
  for (size_t place = 0; place < slots.size() / 2; ++place) Move(place, slots.size() - 1 - place);
  EXPECT_EQ(Order(), (std::vector{5, 4, 3, 2, 1, 0}));
  // The order still counts as right, so the unchanged diamonds below come from the reward being
  // paid already, not from a failed test of the order.
  EXPECT_TRUE(shelf->CheckList());
  EXPECT_EQ(Diamonds(), before + ColorsInOrderShelfItemsHolderController::kReward);
}

TEST_F(ColorShelf, AJarDroppedOnOneThatIsStillGlidingGoesBackToItsOwnSlot) {
  const auto taker = Named<ActivityTaker>("ColorShelf");
  const auto drop = [&](Ref<ItemColorsInOrderActivity> jar, size_t slot) {
    // The jar is set down and handed to the taker directly, without Carry, so that two drops can
    // follow each other with no frame in between.
    jar->GetNode()->SetPosition(slots[slot]);
    taker->SetActivity(jar);
  };
  const auto first = In(0), second = In(1), third = In(2);
  drop(first, 1);  // the second now glides to the first slot, and the first to the second
  // Slot 1 already belongs to the first jar, which has not arrived yet. The third must not take
  // it, and goes back to slot 2.
  drop(third, 1);
  RunSeconds(0.3);
  EXPECT_EQ(In(0), second);
  EXPECT_EQ(In(1), first);
  EXPECT_EQ(In(2), third);
  EXPECT_FALSE(taker->IsCanUsed(Named("Puzzles/Meter")->GetNode())) << "it takes only its own jars";
}

TEST_F(ColorShelf, AJarThatADollHeldComesBackToItsSlot) {
  const auto doll = AddDoll({-52, -3});
  const auto jar = In(3);
  doll->TakerComponent()->SetActivity(jar);
  EXPECT_TRUE(jar->GetNode()->IsWithin(doll->GetNode()));
  // Time enough for the doll to let go of the jar and for it to travel home.
  RunSeconds(4);
  EXPECT_FALSE(jar->GetNode()->IsWithin(doll->GetNode()));
  EXPECT_EQ(In(3), jar);
  Move(3, 0);  // and its slot still knows it
  EXPECT_EQ(In(0), jar);
}

// Builds a small shelf of its own, with the colours 0, 1, 1 already in order, so that the first
// drop is the first chance to be paid.
TEST_F(Club, AShelfThatStartsInOrderPaysAtTheFirstDrop) {
  Open(R"(
- node: Jars
  at: [0, 2]
  BoxCollider: {size: [4, 1.8], offset: [0, 0.7], trigger: true}
  ColorsInOrderShelfItemsHolderController: {takerComponent: ., itemsHolder: ./Items, coll: .}
  ColorsInOrderShelfItemsTaker: {takerType: COLORS_IN_ORDER_ITEMS_SHELF_HOLDER, indexDrop: 9, activitiesTypes: COLORS_IN_ORDER_ITEM, holderController: .}
  children:
    - node: Items
      children:
        - {node: A, template: /clubs/draw/color_jar, at: [-1, 0], with: {look: red, order: 0}}
        - {node: B, template: /clubs/draw/color_jar, with: {look: orange, order: 1}}
        - {node: C, template: /clubs/draw/color_jar, at: [1, 0], with: {look: orange, order: 1}}
)");
  const int before = Diamonds();
  RunSeconds(0.5);
  EXPECT_EQ(Diamonds(), before);
  // C stands at x = 1 and is gripped 0.6 above its foot at y = 2, hence 2.6. It trades places with
  // B, and the order reads 0, 1, 1 as before.
  Carry(Vec2(1, 2.6f), Vec2(0, 2));  // the two of one colour may stand either way round
  RunSeconds(0.3);
  EXPECT_EQ(Diamonds(), before + 5);
}

// --- The juicer

class Juicer : public DrawRooms {
 protected:
  void SetUp() override {
    DrawRooms::SetUp();
    LookAt(95);
    button = Named<JuiserActiivity>("Juicer/Button");
    glass = Named("Glasses/Glass0");
    spot = Named<ActivityTaker>("Juicer/GlassSpot");
  }
  // The stream is switched off when nothing pours, so it has to be looked up among inactive nodes
  // too.
  bool Pours() const { return World::FindNode("Juicer/Stream", Inactive::Include)->IsActive(); }
  // Hands the glass straight to the spot, so these tests do not depend on carrying it there.
  void PutGlass() {
    spot->SetActivity(glass);
    RunFrames();
  }

  Ref<JuiserActiivity> button;
  Ref<MovableActivity> glass;
  Ref<ActivityTaker> spot;
};

TEST_F(Juicer, ItPoursOnlyIntoAGlassAndStopsByItselfOrWhenTold) {
  Tap(At(button));
  EXPECT_FALSE(Pours());

  PutGlass();
  EXPECT_TRUE(glass->FindBelow<Sprite>()->IsEnabled());
  Tap(At(button));
  EXPECT_TRUE(Pours());
  EXPECT_TRUE(IsPlaying("SFX_juice_in_plastic_cup"));
  // Looks 0.1 s before the end of the pour and, after the next 0.2 s, 0.1 s past it, so a pour
  // that is too short or too long fails.
  RunSeconds(JuiserActiivity::kPourSeconds - 0.1);
  EXPECT_TRUE(Pours());
  RunSeconds(0.2);
  EXPECT_FALSE(Pours());
  EXPECT_FALSE(IsPlaying("SFX_juice_in_plastic_cup"));

  Tap(At(button));
  RunSeconds(0.5);
  Tap(At(button));  // a second tap stops it at once
  EXPECT_FALSE(Pours());

  Tap(At(button));
  spot->BreakOff(glass);  // and so does taking the glass away
  EXPECT_FALSE(Pours());
  EXPECT_FALSE(button->IsCanUsed());
  // Longer than the half second before the earlier stop, to show that taking the glass away ended
  // the pour for good and nothing resumes it.
  RunSeconds(2);
  EXPECT_FALSE(Pours());
  Tap(At(button));
  EXPECT_FALSE(Pours());
  EXPECT_EQ(Count("SFX_machine_button_idle"), 1) << "without a glass it only clicks";
}

TEST_F(Juicer, StoppingItLeavesAnotherPourGoing) {
  // This loop is started outside the juicer, as another appliance would do it. Switching the
  // juicer on and off must end its own sound and leave this handle playing.
  const AudioHandler mixer = LocationSounds::PlayActionSound(ActionsTypes::POURING, 0, /*loop=*/true);
  PutGlass();
  Tap(At(button));
  Tap(At(button));
  EXPECT_THAT(LocationSounds::Loops(), testing::Contains(mixer));
  // The test started this loop itself, so it also ends it.
  LocationSounds::StopSound(mixer);
}

TEST_F(Juicer, AGlassLetGoOfAnywhereElseGoesHomeUnseen) {
  const Vec2 home = At(glass);
  // No taker is meant to catch the glass there, so it has to find its own way home, where its
  // sprite is hidden again.
  Carry(home, home + Vec2(-3, -3));
  RunSeconds(1);
  EXPECT_LT(glm::distance(At(glass), home), 0.01f);
  EXPECT_FALSE(glass->FindBelow<Sprite>()->IsEnabled());
}

// --- The taxi and the pump

class Garage : public DrawRooms {
 protected:
  void SetUp() override {
    DrawRooms::SetUp();
    LookAt(84);
    taxi = Named<TaxiCarActivity>("Taxi");
    tank = Named<TaxiTankerController>("Taxi/Tank");
    opening = Named<ActivityTaker>("Taxi/Tank");
    nozzle = Named("Nozzle");
  }
  // Starts the engine and lets it run for three times the filling time, which is what a full tank
  // lasts. ASSERT_FALSE returns only from this helper, which therefore has to stay void.
  void RunDry() {
    Tap(At(taxi) + Vec2(-1, 1));
    RunSeconds(tank->Time() * 3 + 0.1);
    ASSERT_FALSE(tank->IsTankFull());
  }
  std::vector<Color> Gauge() const {
    std::vector<Color> colors;
    for (const char* segment : {"Segment1", "Segment2", "Segment3"}) {
      colors.push_back(Named<Sprite>(std::string("Pump/Gauge/") + segment)->color);
    }
    return colors;
  }

  Ref<TaxiCarActivity> taxi;
  Ref<TaxiTankerController> tank;
  Ref<ActivityTaker> opening;
  Ref<MovableActivity> nozzle;
  const Color full = *Color::Parse("#5fd47e"), middle = *Color::Parse("#ffc23d"), empty = *Color::Parse("#ff5a5a");
};

TEST_F(Garage, TheGaugeRunsDownSegmentBySegmentWhileTheTankFills) {
  RunDry();
  opening->SetActivity(nozzle);
  // Each row is a time since the nozzle went in and the colours due then. The first segment
  // changes between 0.7 and 0.8 s, and the later rows follow 0.75 s apart, each just after the
  // next segment has begun to run down.
  const std::vector<std::pair<float, std::vector<Color>>> steps = {{0.7f, {full, full, full}},
                                                                   {0.8f, {middle, full, full}},
                                                                   {1.55f, {empty, middle, full}},
                                                                   {2.3f, {empty, empty, middle}}};
  float now = 0;
  for (const auto& [at, colors] : steps) {
    SCOPED_TRACE(at);
    // The times are counted from the start, so only the difference is run: 0.7 s, then 0.1, 0.75
    // and 0.75.
    RunSeconds(at - now);
    now = at;
    EXPECT_EQ(Gauge(), colors);
  }
  EXPECT_TRUE(IsPlaying("SFX_fuel_in_car_tank"));
  RunSeconds(tank->Time() - now + 0.1);
  EXPECT_TRUE(tank->IsTankFull());
  EXPECT_EQ(Gauge(), (std::vector{full, full, full})) << "it springs back as the nozzle leaves";
  EXPECT_FALSE(IsPlaying("SFX_fuel_in_car_tank"));
  // The nozzle lets go by itself once the tank is full; nobody took it out.
  EXPECT_EQ(nozzle->currentTaker, nullptr);
}

TEST_F(Garage, ANozzleTakenOutEarlyLeavesTheTankEmpty) {
  RunDry();
  opening->SetActivity(nozzle);
  RunSeconds(1.5);
  opening->BreakOff(nozzle);
  // A whole filling time passes after the nozzle is out, so a filling that secretly went on would
  // be complete by now.
  RunSeconds(tank->Time());
  EXPECT_FALSE(tank->IsTankFull());
  // The gauge follows the filling, not the tank: it is back to full colour although the tank is
  // still empty.
  EXPECT_EQ(Gauge(), (std::vector{full, full, full}));
  EXPECT_FALSE(IsPlaying("SFX_fuel_in_car_tank"));
  EXPECT_TRUE(opening->IsCanUsed(nozzle->GetNode()));
}

TEST_F(Garage, TappingTheRunningTaxiStopsItsEngineButNotItsThirst) {
  Tap(At(taxi) + Vec2(-1, 1));
  RunSeconds(0.5);
  EXPECT_TRUE(IsPlaying("SFX_car_engine_loop"));
  Tap(At(taxi) + Vec2(-1, 1));
  EXPECT_FALSE(IsPlaying("SFX_car_engine_loop"));
  // With the 0.5 s from before, this comes to 0.2 s short of three filling times, so the tank is
  // still full. The next 0.4 s carry it 0.2 s past, and it is empty although the engine was
  // silent.
  RunSeconds(tank->Time() * 3 - 0.7);
  EXPECT_TRUE(tank->IsTankFull());
  RunSeconds(0.4);
  EXPECT_FALSE(tank->IsTankFull());
  EXPECT_FALSE(taxi->IsCanUsed());
}

// --- Small things

TEST_F(DrawRooms, TheHologramSwitchesOnAndOffWithItsOwnClips) {
  LookAt(-60);
  const auto table = Named<StationaryActivity>("Hologram");
  Tap(At(table) + Vec2(0, 1));
  // The search leaves out inactive nodes, so finding the beam at all means that it is switched on.
  EXPECT_TRUE(World::FindNode("Hologram/Beam"));
  Tap(At(table) + Vec2(0, 1));
  EXPECT_FALSE(World::FindNode("Hologram/Beam"));
  EXPECT_THAT(Recorded("sound"), testing::IsSupersetOf({"SFX_hologram_on", "SFX_hologram_off"}));
}

TEST_F(DrawRooms, ADollShowsHerOwnPropOfTheMeterAndThePhoneButHoldsTheJoystickUp) {
  // Each row holds the item, whether its own sprite stays visible in the doll's hands, and the x
  // to look at. The types come from the first row, which alone names std::tuple.
  for (const auto& [item, shown, at] : {std::tuple{"Puzzles/Meter", false, -60.f},
                                        {"Puzzles/Phone", false, -60.f},
                                        {"GarageCafe/Joystick", true, 84.f}}) {
    SCOPED_TRACE(item);
    LookAt(at);
    const auto doll = AddDoll({at, -3});
    const auto thing = Named(item);
    doll->TakerComponent()->SetActivity(thing);
    EXPECT_TRUE(thing->GetNode()->IsWithin(doll->GetNode()));
    EXPECT_EQ(thing->FindBelow<Sprite>()->IsEnabled(), shown);
    // The doll's states are ended before her hands are emptied, and the three seconds after that
    // let the item get home.
    doll->KillAllStates();
    doll->BreakTakers();
    RunSeconds(3);
    EXPECT_TRUE(thing->FindBelow<Sprite>()->IsEnabled() && thing->IsColliderEnabled());
    EXPECT_FALSE(thing->GetNode()->IsWithin(doll->GetNode()));
  }
  // Checked once after all three items, so it asks only that the sound was heard at some point.
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_put_toy_to_basket_to_ZUM"));
}

}  // namespace
}  // namespace Location::DrawClub
