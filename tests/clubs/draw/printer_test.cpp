// The 3D printer: its prints, its pauses, the chooser of designs and the coils.
#include "clubs/draw/printer/printer.h"

#include "clubs/draw/printer/figures.h"
#include "hub/club_fixture.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {
namespace {

// Each test starts or pauses a print with Tap, lets time run, and then judges the printer by the
// height of its mask, the looping sounds and the figures that stand outside a cupboard.
class PrintShop : public Club {
 protected:
  void SetUp() override {
    Open("- include: /clubs/draw/rooms/print_shop");
    printer = Named<PrinterMachineController>("Printer");
    printer->Initialize(World::Find<LocationController>());
    RunSeconds(0.3);
  }

  // As taps do it: on, off, on...
  void Tap() {
    const auto button = Named<PrinterMachineActivity>("Printer");
    // The branch follows the button's own mark, not the state of the print. A finished print
    // leaves the mark set, so the next one needs two taps: the first goes to BreakAction, the
    // second to Action.
    button->isActive ? button->BreakAction(nullptr) : button->Action(nullptr);
  }
  float MaskHeight() const { return World::FindNode("Printer/Build/Rise")->LocalPosition().y; }
  // Those printed here: the cabinet holds two from before.
  static std::vector<Ref<PrinterFigureActivity>> Figures() {
    std::vector<Ref<PrinterFigureActivity>> printed;
    for (const auto& figure : World::FindAll<PrinterFigureActivity>()) {
      // A figure printed during the test also drops out of this list once it stands under a
      // CupboardController, so take the counts before such a move.
      if (!figure->FindAbove<CupboardController>()) printed.push_back(figure);
    }
    return printed;
  }
  static bool Humming() { return !LocationSounds::Loops().empty(); }
  static void PutIn(std::string_view place, Ref<MovableActivity> item) {
    // The item leaves its old taker before the new one gets it, and the half second afterwards
    // lets it settle.
    item->TryToBreakTaker();
    Named<ActivityTaker>(place)->SetActivity(item);
    RunSeconds(0.5);
  }
  // The whole climb to kMaskTop at 0.9 units a second, with 0.2 s to spare. It is reckoned from
  // the bottom, so it is also long enough for a print already under way.
  static void PrintToTheEnd() { RunSeconds(PrinterMachineController::kMaskTop / 0.9f + 0.2f); }

  Ref<PrinterMachineController> printer;
};

TEST_F(PrintShop, APrintTakesTheColourOfTheSeatedCoilAndCanBeTakenOnlyWhenDone) {
  EXPECT_EQ(printer->TargetColor(), Named<CoilController>("SkyCoil")->GetColor());
  Tap();
  RunSeconds(1);
  ASSERT_EQ(Figures().size(), 1u);
  const auto figure = Figures()[0];
  EXPECT_FALSE(figure->IsColliderEnabled());
  EXPECT_TRUE(Humming());
  EXPECT_EQ(figure->Controller()->SpriteRenderer()->color, printer->TargetColor());
  EXPECT_EQ(figure->Controller()->SpriteRenderer()->picture->ShortName(), "ps_design_star");
  PrintToTheEnd();
  EXPECT_TRUE(figure->IsColliderEnabled());
  EXPECT_FALSE(Humming());
  EXPECT_NEAR(MaskHeight(), PrinterMachineController::kMaskTop, 0.001f);
}

TEST_F(PrintShop, APausedPrintGoesOnWhereItStoppedWithoutASecondFigure) {
  Tap();
  RunSeconds(1);
  Tap();
  const float stopped = MaskHeight();
  RunSeconds(1);
  // Exact equality is meant: a paused mask must not creep at all.
  EXPECT_EQ(MaskHeight(), stopped);
  EXPECT_FALSE(Humming());
  Tap();
  RunSeconds(0.5);
  EXPECT_GT(MaskHeight(), stopped);
  EXPECT_EQ(Figures().size(), 1u);
}

TEST_F(PrintShop, AFigureDoneBlocksThePrinterUntilItIsPutAwayAndAnOldOneMovedFreesNothing) {
  Tap();
  PrintToTheEnd();
  Tap();  // the mark it kept: this tap only clears it
  Tap();
  PrintToTheEnd();
  ASSERT_EQ(Figures().size(), 1u) << "a figure waiting in the printer comes out at once, and no other";
  const auto first = Figures()[0];
  PutIn("Crate", first);

  // The first tap clears the mark left by the last print; the second starts a new one, which can
  // come out now that the first figure lies in the crate.
  Tap();
  Tap();
  RunSeconds(1);
  ASSERT_EQ(Figures().size(), 2u);
  PutIn("Crate", first);  // moved about in the crate while the second one prints
  PrintToTheEnd();
  const auto second = printer->TargetFigure();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->IsColliderEnabled());
  Tap();
  Tap();
  PrintToTheEnd();
  EXPECT_EQ(Figures().size(), 2u) << "nothing is printed on top of the one still waiting";

  PutIn("Cabinet", second);
  EXPECT_FALSE(printer->FigureIn());
  PutIn("Crate", Named<PrinterFigureActivity>("Cabinet/Items/Star"));  // an old print, taken out: nothing changes
  EXPECT_FALSE(printer->FigureIn());
}

TEST_F(PrintShop, TheChooserSlidesOneDesignAtATimeAndThePrintKeepsTheOneInFront) {
  const auto chooser = Named<PrinterFigureChooserActivity>("Chooser");
  const auto designs = Named<PrinterFigureChooserController>("Chooser");
  chooser->Action(nullptr);
  // Three frames are far less than the half second given to the slide below, so the second call
  // meets the designs still moving.
  RunFrames(3);
  chooser->Action(nullptr);  // during the move: a click, no further move
  EXPECT_EQ(std::ranges::count(Recorded("sound"), "SFX_3D_layout_click"), 2);
  RunSeconds(0.5);
  EXPECT_EQ(designs->GetTargetFigureSprite()->ShortName(), "ps_design_duck");
  EXPECT_EQ(World::FindNode("Chooser/Screen/Designs/Star")->LocalPosition().x, 6);

  Tap();
  // The chooser moves on after the print has begun, so a duck at the end shows that the design was
  // fixed at the start.
  chooser->Action(nullptr);
  PrintToTheEnd();
  EXPECT_EQ(printer->TargetFigure()->Controller()->SpriteRenderer()->picture->ShortName(), "ps_design_duck");
}

TEST_F(PrintShop, AnotherCoilTakesTheOnesPlaceStopsThePrintAndSendsItToAFreeSlot) {
  const auto sky = Named<CoilActivity>("SkyCoil"), pink = Named<CoilActivity>("Pink");
  Tap();
  RunSeconds(1);
  pink->TryToBreakTaker();
  Named<ActivityTaker>("Printer/CoilPeg")->SetActivity(pink);
  RunSeconds(1);
  EXPECT_FALSE(Humming());
  EXPECT_EQ(printer->TargetColor(), Named<CoilController>("Pink")->GetColor());
  EXPECT_EQ(sky->currentTaker, nullptr);
  EXPECT_LT(glm::distance(At(sky), Vec2(World::FindNode("CoilShelf/Slots/Slot4")->Position())), 0.01f);

  // The line is expected to be switched off, so the search has to include inactive nodes to find
  // it.
  EXPECT_FALSE(World::FindNode("Printer/Line", Inactive::Include)->IsSelfActive());
}

}  // namespace
}  // namespace Location::DrawClub
