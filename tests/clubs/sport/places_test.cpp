// The rules of the sport club's places that a play-through cannot bring about at will: wishes, and exact moments.
#include <gmock/gmock.h>

#include "clubs/sport/bowling/ball_holder.h"
#include "clubs/sport/bowling/bowling_place.h"
#include "engine/render/text/world_text.h"
#include "hub/club_fixture.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {
namespace {

using Doll = Ref<PersonageController>;

// The rooms are opened together, so one pair of dolls can go from game to game. Each game
// therefore has to leave both of them free for the next.
class SportPlaces : public Club {
 protected:
  void SetUp() override {
    Open(
        "- include: [/clubs/sport/rooms/bowling, /clubs/sport/rooms/court, /clubs/sport/rooms/hall, "
        "/clubs/sport/rooms/gym, /clubs/sport/rooms/bounce, /clubs/sport/rooms/field]");
    ann = AddDoll({-3, -3});
    bea = AddDoll({3, -3}, Character::Tess);
    RunSeconds(0.2);
  }

  static void Wish(Doll doll, std::string_view place) {
    doll->WishesController()->SetWishedTaker(Named<ActivityTaker>(place));
  }
  static void ExpectQuiet() {
    // Walks are ended first, so that a loop still playing can only be blamed on a place.
    for (const Doll& doll : World::FindAll<PersonageController>()) doll->KillAllMovements();
    EXPECT_TRUE(LocationSounds::Loops().empty());
  }

  // Both wish for the place, bring gear and take it, as far as there is room.
  struct Game {
    const char* place;
    std::vector<const char*> gear;
    int players;
  };
  // Gear is handed over before the doll sits down. Only the first doll gets the wish, so a game
  // for two still pays once. When there is less gear than players, the second one sits down with
  // empty hands.
  void Begin(const Game& game) {
    for (int i = 0; i < game.players; ++i) {
      const Doll doll = i == 0 ? ann : bea;
      if (i < std::ssize(game.gear)) Hand(doll, game.gear[i]);
      if (i == 0) Wish(doll, game.place);
      Seat(doll, game.place);
    }
    // The lookup comes back empty for places other than the lane, which is the one that has to be
    // told to start.
    if (const auto lane = Named<BowlingPlaceController>(game.place)) lane->StartGame();
  }

  Doll ann, bea;
  // The doubles tests take games[1], so the lane for two has to stay second.
  const std::vector<Game> games = {{"Lane", {"Ball0"}, 1},
                                   {"Lane", {"Ball0", "Ball1"}, 2},
                                   {"FreeThrow", {"Basketball"}, 1},
                                   {"StreetCourt/Deck", {"Scooter"}, 1},
                                   {"BattingSpot", {"Bat"}, 1},
                                   {"TennisTable", {"RacquetHall/Paddle", "RacquetHall/Paddle"}, 2},
                                   {"FootballField", {"Football"}, 2},
                                   {"RugbyPitch", {"RugbyBall"}, 2}};
};

TEST_F(SportPlaces, AWishedGamePaysOnceAndLetsEverybodyGo) {
  // The batting spot needs a ball in the pitcher, and no game in the list brings one.
  Named<ActivityTaker>("Pitcher")->SetActivity(Named("Baseball"));
  for (const Game& game : games) {
    SCOPED_TRACE(game.place);
    const int before = Diamonds();
    Begin(game);
    // In a game for one Bea never sits down, so the same condition serves both kinds.
    ASSERT_TRUE(RunUntil([&] { return !ann->IsOnTaker() && !bea->IsOnTaker(); }, 70));
    EXPECT_EQ(Diamonds(), before + 5);
    EXPECT_FALSE(ann->TakerComponent()->IsHasActivities() || bea->TakerComponent()->IsHasActivities());
    RunSeconds(3);
    ExpectQuiet();
  }
}

TEST_F(SportPlaces, ADollTakenOffHasNoSayInTheNextGame) {
  Named<ActivityTaker>("Pitcher")->SetActivity(Named("Baseball"));
  for (const Game& game : games) {
    SCOPED_TRACE(game.place);
    Begin(game);
    RunSeconds(1.5);
    TakeOff(ann);
    EXPECT_FALSE(ann->wishedIndicatorCompleted.HasHandlers());
    // Taking Ann off must end the game for her partner too, and the place must be ready for new
    // players at once.
    EXPECT_FALSE(bea->IsOnTaker());
    EXPECT_TRUE(Named<GamePlace>(game.place)->IsCanPlay());
    RunSeconds(3);
    EXPECT_TRUE(World::FindNode(game.gear[0]));
    ExpectQuiet();
  }
}

TEST_F(SportPlaces, ADollTakenOffAMachineLeavesNothingRunning) {
  for (const char* name : {"PinkBike", "Step", "Treadmill", "TwoRings", "Hoverboard", "Unicycle", "SmallTrampoline",
                           "BigTrampoline", "BlueTrampoline"}) {
    SCOPED_TRACE(name);
    const auto place = Named<ActivityTaker>(name);
    // Noted before she gets on, since a ride may move with her and has to be back on this spot
    // afterwards.
    const Vec2 stand = At(place);
    Seat(ann, name);
    RunSeconds(2.5);
    TakeOff(ann);
    EXPECT_LT(glm::distance(At(place), stand), 0.01f);
    EXPECT_FALSE(place->isOccuped || ann->IsOnExceptionTaker());
    ExpectQuiet();
  }
}

TEST_F(SportPlaces, OneBikeStoppingLeavesTheOtherHumming) {
  Seat(ann, "PinkBike");
  // The newest loop is the last in the list, so each handle has to be taken right after its doll
  // sits down.
  const AudioHandler first = LocationSounds::Loops().back();
  Seat(bea, "BlueBike");
  const AudioHandler second = LocationSounds::Loops().back();
  TakeOff(ann);
  EXPECT_FALSE(first.Handle().IsPlaying());
  EXPECT_TRUE(second.Handle().IsPlaying());
}

TEST_F(SportPlaces, TheStartButtonShowsWhenASeatedDollIsHandedABall) {
  Seat(ann, "Lane");
  // Inactive nodes are not found by default, so finding the button means that it shows.
  EXPECT_FALSE(World::FindNode("StartButton"));
  Hand(ann, "Ball2");
  EXPECT_TRUE(World::FindNode("StartButton"));
}

TEST_F(SportPlaces, ADollWithoutABallIsSentOffWhenTheOtherBowls) {
  Begin({"Lane", {"Ball0"}, 2});
  EXPECT_TRUE(ann->IsOnTaker());
  EXPECT_FALSE(bea->IsOnTaker());
}

TEST_F(SportPlaces, ADoublesGameIsPlayedOutWhenTheRackIsEmptied) {
  LocationController::xActivityMinChanged(-114);  // the lane lies beyond the small club's floor
  Begin(games[1]);
  // The rack is emptied again at each check, so balls that come back during the game are gone too
  // and the later throws have to do without.
  const auto is_over = [&, rack = Named<SlotsController>("BallRack")] {
    while (const Ref<Node> ball = rack->FreePosition()) ball->SetParent(nullptr);
    return !ann->IsOnTaker() && !bea->IsOnTaker();
  };
  EXPECT_TRUE(RunUntil(is_over, 90));
  // Only the first two throws are made with a ball in the hand.
  EXPECT_THAT(Recorded("animation"),
              testing::Contains(testing::StartsWith("bowling_throw_ball_")).Times(testing::Gt(3)));
}

TEST_F(SportPlaces, EachDoublesGameStartsFromNought) {
  const auto board = Named<BowlingScoreController>("Score");
  // Points left over from an earlier game; had they been kept, the first check would find a winner
  // instead of a tie.
  board->SetScore(1, 7);
  Begin(games[1]);
  EXPECT_EQ(board->GetWinnerIndex(), BowlingScoreController::kTie);
  EXPECT_EQ(Named<WorldText>("Score/Line1")->text, "0");
}

TEST_F(SportPlaces, ABallDroppedFurtherAlongTheRackShiftsThoseBetween) {
  const auto rack = Named<ActivityTaker>("BallRack");
  const auto ball = Named("Ball0");
  ball->TryToBreakTaker();
  // The slot is chosen by where the ball is let go, so it has to be moved before the rack takes
  // it. Ball0 leaves the first place for the third, Ball1 and Ball2 move up by one, and Ball3
  // stays.
  ball->GetNode()->SetPosition(World::FindNode("Slot2")->Position());
  rack->SetActivity(ball);
  RunSeconds(0.3);
  std::vector<std::string> row;
  for (const auto& slot : rack->FindAllBelow<ItemPosition>()) {
    row.push_back(slot->Item->Name());
    EXPECT_NEAR(slot->Item->Position().x, At(slot).x, 0.01f);
  }
  EXPECT_THAT(row, testing::ElementsAre("Ball1", "Ball2", "Ball0", "Ball3"));
}

TEST_F(SportPlaces, ASkittleIsDownFromEightyDegreesEitherWay) {
  const auto skittle = Named<SkittleController>("Skittle0");
  // 355 degrees is a lean of only 5 the other way, so the angle must be brought into the half turn
  // either side of upright before it is compared with 80.
  for (const auto& [angle, down] : {std::pair{79.f, false}, {81.f, true}, {-81.f, true}, {355.f, false}}) {
    skittle->GetNode()->SetAngle(angle);
    EXPECT_EQ(skittle->IsShotDown(), down) << angle;
  }
}

}  // namespace
}  // namespace Location::SportClub
