// The DJ table and the interview chair: how long a doll performs, what she may not lose meanwhile, and what stays
// behind when she is taken off.
#include "clubs/dance/dj/performances.h"

#include <gmock/gmock.h>

#include "hub/club_fixture.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {
namespace {

using Doll = Ref<PersonageController>;
using testing::HasSubstr;

// Two dolls stand clear of the DJ table and the interview chair: ann performs, and bea is there to
// ask whether the place would take another doll. The tests watch the sound, the props and what ann
// holds, both while she performs and after.
class Performances : public Club {
 protected:
  void SetUp() override {
    Open("- include: [/clubs/dance/rooms/dj_booth, /clubs/dance/rooms/studio]");
    ann = AddDoll({-3, -3});
    bea = AddDoll({3, -3}, Character::Tess);
    RunSeconds(0.2);
  }

  static Ref<DJTableGameController> Table() { return Named<DJTableGameController>("DJTable"); }
  static Ref<InterviewGameController> Interview() { return Named<InterviewGameController>("InterviewChair"); }
  // True while the place has a sound of its own running, so the tests can tell a scratch left on
  // after she has gone.
  static bool Scratching() { return bool(LocationSounds::GetTakerSound(TakerType::DJ_TABLE_PLACE, 0)); }
  // The view is inactive when nothing is filmed, so the search has to include inactive nodes to
  // find it then.
  static bool Filming() { return World::FindNode("InterviewCamera/View", Inactive::Include)->IsActive(); }

  Doll ann, bea;
};

TEST_F(Performances, AtTheDJTableSheScratchesForFiveSecondsWithHerHeadphonesHeldFast) {
  Hand(ann, "Headphones");
  Seat(ann, "DJTable");
  RunSeconds(0.5);
  EXPECT_TRUE(Table()->IsPlaying());
  EXPECT_TRUE(Scratching());
  EXPECT_THAT(Animation(ann), HasSubstr("DJ_console"));
  // The table as it stands idle is hidden while she performs, and must be back when she leaves.
  EXPECT_FALSE(World::FindNode("DJTable/Table", Inactive::Include)->IsActive());
  // Without a collider the headphones cannot be grabbed, so they cannot be pulled off her in the
  // middle.
  EXPECT_FALSE(Named("Headphones")->IsColliderEnabled());
  EXPECT_FALSE(Named<ActivityTaker>("DJTable")->IsCanUsed(bea->GetNode()));
  RunSeconds(4);
  EXPECT_TRUE(ann->IsOnTaker());
  // Still there at 4.5 s and gone by 5.5 s: that brackets the five seconds.
  ASSERT_TRUE(RunUntil([&] { return !ann->IsOnTaker(); }, 1));
  EXPECT_FALSE(ann->TakerComponent()->IsHasActivities());
  EXPECT_FALSE(Scratching());
  EXPECT_TRUE(World::FindNode("DJTable/Table", Inactive::Include)->IsActive());
  // The table and the headphones are looked at a second after she leaves, not at the same moment.
  RunSeconds(1);
  EXPECT_TRUE(Named("Headphones")->IsColliderEnabled());
  EXPECT_TRUE(Named<ActivityTaker>("DJTable")->IsCanUsed(bea->GetNode()));
}

TEST_F(Performances, WithoutHeadphonesSheWaitsAtTheTableUntilSheIsHandedThem) {
  Seat(ann, "DJTable");
  RunSeconds(2);
  EXPECT_TRUE(ann->IsWishCloudShowed());
  EXPECT_FALSE(Table()->IsPlaying());
  // She only waits, yet the place is hers already, and a second doll is refused.
  EXPECT_FALSE(Named<ActivityTaker>("DJTable")->IsCanUsed(bea->GetNode()));
  Hand(ann, "Headphones");
  RunSeconds(0.5);
  EXPECT_TRUE(Table()->IsPlaying());
  // The five seconds count from the headphones, not from sitting down: the 2 s of waiting take
  // nothing off them.
  EXPECT_TRUE(RunUntil([&] { return !ann->IsOnTaker(); }, 5.5));
}

TEST_F(Performances, AWishedPerformanceLastsItsBarAndPays) {
  const int before = Diamonds();
  // The wish has to be set before she is seated, as it decides which kind of performance begins.
  ann->WishesController()->SetWishedTaker(Named<ActivityTaker>("DJTable"));
  Hand(ann, "Headphones");
  Seat(ann, "DJTable");
  // At 6 s an ordinary performance would be over; a wished one goes on until its bar is full.
  RunSeconds(6);
  EXPECT_TRUE(Table()->IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return !ann->IsOnTaker(); }, 5));
  EXPECT_EQ(Diamonds(), before + 5);
  EXPECT_FALSE(Scratching());
}

// Taken off in the middle, she leaves nothing playing, and her bar has no say in the next performance.
TEST_F(Performances, TakenOffSheLeavesNothingBehind) {
  ann->WishesController()->SetWishedTaker(Named<ActivityTaker>("DJTable"));
  Hand(ann, "Headphones");
  Seat(ann, "DJTable");
  RunSeconds(1);
  TakeOff(ann);
  EXPECT_FALSE(Scratching());
  // A handler left here would fire when a later bar fills and end a performance it does not belong
  // to.
  EXPECT_FALSE(ann->wishedIndicatorCompleted.HasHandlers());
  EXPECT_FALSE(Table()->IsPlaying());
  EXPECT_TRUE(World::FindNode("DJTable/Table", Inactive::Include)->IsActive());
  EXPECT_TRUE(Named<ActivityTaker>("DJTable")->IsCanUsed(bea->GetNode()));
}

// Handed the microphone after she sat down, she speaks seated; brought with it, she stands at the chair.
TEST_F(Performances, TheInterviewIsFilmedSeatedOrStandingAsSheCame) {
  for (const bool brought : {false, true}) {
    SCOPED_TRACE(brought ? "brought" : "handed");
    if (brought) Hand(ann, "Microphone");
    Seat(ann, "InterviewChair");
    RunSeconds(0.5);
    // Brought along, the microphone starts the filming by itself; without it she sits and wishes
    // for it, and nothing is filmed yet.
    EXPECT_EQ(Filming(), brought);
    if (!brought) {
      EXPECT_TRUE(ann->IsWishCloudShowed());
      Hand(ann, "Microphone");
      RunSeconds(0.5);
    }
    EXPECT_TRUE(Filming());
    EXPECT_EQ(Animation(ann), brought ? "speaks_microphone" : "sits_speaks_microphone");
    EXPECT_FALSE(World::FindNode("InterviewChair/Hint", Inactive::Include)->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !ann->IsOnTaker(); }, 5));
    EXPECT_FALSE(Filming());
    EXPECT_FALSE(ann->TakerComponent()->IsHasActivities());
    // Gives the chair and the microphone time to be ready again, since the second round uses the
    // same ones.
    RunSeconds(3);
  }
}

}  // namespace
}  // namespace Location::DanceClub
