// The rules of the studio that a play-through cannot bring about at will: wishes, dolls already busy, and what makes
// the still life's photo stale.
#include <gmock/gmock.h>

#include "clubs/draw/easels/drawing_places.h"
#include "clubs/draw/painting/still_life.h"
#include "hub/club_fixture.h"

namespace Location::DrawClub {
namespace {

using Doll = Ref<PersonageController>;

// Both dolls start on the floor with empty hands and no wish, so a test has to bring about each of
// these itself.
class Studio : public Club {
 protected:
  void SetUp() override {
    Open("- include: [/clubs/draw/rooms/studio]");
    ann = AddDoll({0, -3.2f});
    bea = AddDoll({-6, -3.2f}, Character::Tess);
    RunSeconds(0.2);
  }

  // Inactive nodes are included, so a hidden hint is still found and answers false.
  static bool Shown(std::string_view hint) { return World::FindNode(hint, Inactive::Include)->IsActive(); }
  static Ref<PaintingProcessController> Canvas() { return Named<PaintingProcessController>("Studio/Easel/Canvas"); }

  Doll ann, bea;
};

TEST_F(Studio, AWishedEaselFillsHerBarAndPaysOnceAndSheLeavesTheBrushBehind) {
  const auto brush = Named("Studio/PlayerBrush");
  Hand(ann, "Studio/PlayerBrush");
  EXPECT_TRUE(Shown("Studio/BrushEasel/Hint"));
  // The wish has to be set before she sits down, since it is the wished visit that pays. The
  // diamonds are counted first for the same reason.
  ann->WishesController()->SetWishedTaker(Named<ActivityTaker>("Studio/BrushEasel"));
  const int before = Diamonds();
  Seat(ann, "Studio/BrushEasel");
  EXPECT_EQ(Animation(ann), "drawing_canvas");
  EXPECT_TRUE(Named<DollTransparentBrush>("Studio/Easel/DollBrush")->IsPainting());
  EXPECT_FALSE(brush->IsColliderEnabled()) << "she holds it as her prop";

  ASSERT_TRUE(RunUntil([&] { return !ann->IsOnTaker(); }, 15));
  EXPECT_EQ(Diamonds(), before + 5);
  EXPECT_FALSE(Named<DollTransparentBrush>("Studio/Easel/DollBrush")->IsPainting());
  EXPECT_FALSE(ann->TakerComponent()->IsHasActivities());
  RunSeconds(1);
  EXPECT_TRUE(brush->IsColliderEnabled());
  EXPECT_EQ(brush->GetNode()->Parent()->Name(), "Studio");
  EXPECT_FALSE(Shown("Studio/BrushEasel/Hint"));
}

TEST_F(Studio, ADollBusyOnAPlaceOpensNoDeskAndOneWithoutThePencilSitsAndAsksThenDraws) {
  // Bea already sits elsewhere when she gets the pencil, so the desk must not invite her. Letting
  // go of everything afterwards frees the pencil for Ann.
  Seat(bea, "Studio/RightChair");
  Hand(bea, "Studio/PaperAndPencil");
  EXPECT_FALSE(Shown("Studio/PencilPlace/Hint"));
  bea->BreakAllActivities();

  Seat(ann, "Studio/PencilPlace");
  EXPECT_EQ(ann->currentPosition, PersonagePosition::SIT);
  EXPECT_TRUE(ann->IsOnTaker());
  // She is handed the pencil while seated, and that alone must start the drawing; she does not sit
  // down again.
  Hand(ann, "Studio/PaperAndPencil");
  EXPECT_EQ(Animation(ann), "drawing_table");
  ASSERT_TRUE(RunUntil([&] { return !ann->IsOnTaker(); }, 10));
  EXPECT_FALSE(ann->TakerComponent()->IsHasActivities());
}

TEST_F(Studio, WhatComesOntoTheTableOrLeavesItMakesThePhotoStale) {
  RunFrames();
  Canvas()->InitProcess();
  ASSERT_TRUE(Canvas()->ProcessInitialized());
  EXPECT_TRUE(Canvas()->targetPaintingTexture->HasTarget());

  Carry(At(Named("Studio/StillLife/Middle/Vase")) + Vec2(0, 0.5f), {0, -4});  // off the table
  RunSeconds(1);
  EXPECT_FALSE(Canvas()->ProcessInitialized());
  // Looked up by its bare name, because the vase no longer lies under the still life's path.
  EXPECT_NE(Named<StillLifeItemActivity>("Vase")->currentTaker, Named<ActivityTaker>("Studio/StillLife"));

  // The photo is taken afresh, since the vase has already made the last one stale. Only then can
  // the check below put the change down to the pear.
  Canvas()->InitProcess();
  const auto pear = Named<StillLifeItemActivity>("Studio/StillLifeShelf/Items/Pear");
  Carry(At(pear) + Vec2(0, 0.5f), At(Named<ActivityTaker>("Studio/StillLife")) + Vec2(0, 1.8f));
  EXPECT_TRUE(pear->IsOnStillLife());
  EXPECT_FALSE(Canvas()->ProcessInitialized());
}

TEST_F(Studio, AThingDroppedOnNothingGoesBackToItsOwnSlot) {
  const auto teapot = Named<StillLifeItemActivity>("Studio/StillLifeShelf/Items/Teapot");
  const Vec2 home = At(teapot);
  // Nothing at this spot takes the teapot, so it has to find its own way back to the shelf.
  Carry(home + Vec2(0, 0.5f), {10, -4});
  RunSeconds(1);
  EXPECT_NEAR(glm::distance(At(teapot), home), 0, 0.01f);
}

}  // namespace
}  // namespace Location::DrawClub
