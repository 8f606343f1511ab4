// Dolls on the sport club's game places, and with the gear for them. Whichever comes last, the place or the gear,
// starts the game.
#include "clubs/shared/game_place_states.h"
#include "clubs/sport/bowling/bowling_place.h"
#include "clubs/sport/games/batting.h"
#include "clubs/sport/games/football.h"
#include "hub/items/states/state_factories.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {
namespace {

using enum ActivityType;

// --- The two games of the batting place

struct BattingGame {
  ActivityType gear, ball;
  WishType gear_wish, ball_wish;
  int stances;
};
constexpr BattingGame kBadminton{BADMINTON_RACQUET, BADMINTON_BALL, WishType::BADMINTON_RACKET,
                                 WishType::BADMINTON_BALL, 1};
constexpr BattingGame kBaseball{BASEBALL_BAT, BASEBALL_BALL, WishType::BASEBALL_BAT, WishType::BASEBALL_BALL, 2};

// She bats if the machine has her kind of ball, and else asks for it.
void BatOrWait(PersonageController& doll, Ref<ActivityTaker> place, const BattingGame& game) {
  const auto batting = place->Get<BadmintonPlaceController>();
  const Ref<Activity> loaded = batting->GetTargetBallsMachineActivity();
  // An empty machine gives null and is treated like one with the wrong ball: a doll with a bat at
  // a machine full of shuttlecocks takes a stance and asks for a baseball.
  if (loaded && loaded->activityType == game.ball) return batting->StartGame();
  doll.AnimationController()->PropsOneAnimation(game.gear, Random::Int(0, game.stances), true, PersonagePosition::STAY);
  doll.WishesController()->ShowWishCloud(game.ball_wish);
}

// --- On the places

template <const BattingGame& kGame>
struct BattingTakerState : GamePlaceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    Join(place);
    KeepWish();
    // Without gear she asks for that first and not for the ball. When she gets it,
    // BattingActivityState makes the same check from the other side.
    Held(kGame.gear) ? BatOrWait(Doll(), place, kGame) : AskFor(kGame.gear_wish);
  }
};
using BadmintonTakerState = BattingTakerState<kBadminton>;
using BaseballTakerState = BattingTakerState<kBaseball>;

// What she holds decides, and else what the machine is loaded with.
Owned<ATakerState> MakeBattingState(Ref<PersonageController> doll) {
  const auto holds = [&](ActivityType gear) { return bool(doll->TakerComponent()->TryToFindActivity(gear)); };
  const bool shuttlecocks = BadmintonMachineStateController::mode == BadmintonBallsMode::BADMINTON;
  // A racquet means badminton whatever the machine holds, and wins over a bat. A bat alone means
  // baseball, even with shuttlecocks loaded. With neither, the machine's mode decides, so she asks
  // for gear that fits the balls.
  return holds(BADMINTON_RACQUET) || (shuttlecocks && !holds(BASEBALL_BAT))
             ? PersonageTakersStateController::Make<BadmintonTakerState>(doll)
             : PersonageTakersStateController::Make<BaseballTakerState>(doll);
}

struct BadmintonBreakTakerState : GamePlaceBreakTakerState {
  void WalkAway() const override { WalkWithin(0.5f); }
};
struct BaseballBreakTakerState : BadmintonBreakTakerState {};

// Only the machine decides how she leaves.
Owned<ATakerState> MakeBattingBreakState(Ref<PersonageController> doll) {
  // Read as she leaves, so it can name another game than the one she came for; both states walk
  // her off alike.
  return BadmintonMachineStateController::mode == BadmintonBallsMode::BADMINTON
             ? PersonageTakersStateController::Make<BadmintonBreakTakerState>(doll)
             : PersonageTakersStateController::Make<BaseballBreakTakerState>(doll);
}

// PLACE_STATES names fixed states, while here a function picks one each time, so the two are
// registered by hand. The registration happens when this constant is initialised, and its value is
// not read.
[[maybe_unused]] const bool kBattingStates =
    PersonageTakersStateController::Register({TakerType::BADMINTON_PLACE}, MakeBattingState, MakeBattingBreakState);

using BasketBallPlaceTakerState = StartingGameTakerState<BASKETBALL_BALL>;
using BasketBallPlaceBreakTakerState = GamePlaceBreakTakerState;
PLACE_STATES(BasketBallPlaceTakerState, BasketBallPlaceBreakTakerState, BASKETBALL_PLACE);

// The lane's own button starts its game.
struct BowlingTakerState : GamePlaceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    Join(place);
    if (Held(BOWLING_BALL)) {
      WishTimersOff();
      HideCloud();
    } else {
      AskFor(WishType::BOWLING_BALL);
      Wishes().StopResetWish();
    }
  }
};
struct BowlingBreakTakerState : GamePlaceBreakTakerState {
  void Play(Ref<ActivityTaker> place) override {
    // She is turned before the shared break, since that may end her claim to the position whose
    // angle is read here.
    Movement().Rotate(place->Get<GamePlace>()->GetPlayablePosition(Doll().GetNode())->LocalAngles().y);
    Idle();
    GamePlaceBreakTakerState::Play(place);
  }
};
PLACE_STATES(BowlingTakerState, BowlingBreakTakerState, BOWLING_PLACE);

struct FootballFieldTakerState : GamePlaceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    NoItems();
    Join(place);
    WishTimersOff();
    HideCloud();
    place->Get<FootballFieldController>()->StartPlaying();
  }
};
struct FootballFieldBreakTakerState : GamePlaceBreakTakerState {
  void WalkAway() const override { WalkWithin(1.5f); }
};
PLACE_STATES(FootballFieldTakerState, FootballFieldBreakTakerState, FOOTBALL_FIELD);

using RugbyTakerState = StartingGameTakerState<OVOID_BALL>;
using RugbyBreakTakerState = GamePlaceBreakTakerState;
PLACE_STATES(RugbyTakerState, RugbyBreakTakerState, RUGBY_PLACE);

struct TennisTableTakerState : GamePlaceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    const auto game = Join(place);
    KeepWish();
    // Returns with the game not started; once she has a racquet, TennisRacquetActivityState starts
    // it.
    if (!Held(TENNIS_RACQUET)) return AskFor(WishType::TENNIS_RACQUET);
    Looped(TENNIS_RACQUET);
    HideCloud();
    game->StartGame();
  }
};
using TennisTableBreakTakerState = GamePlaceBreakTakerState;
PLACE_STATES(TennisTableTakerState, TennisTableBreakTakerState, TENNIS_PLACE);

struct WoodenDeckPlaceTakerState : GamePlaceTakerState {
  void Play(Ref<ActivityTaker> place) override {
    const auto game = Join(place);
    KeepWish();
    // The game itself judges whether she is ready, where the tennis table looks in her hands. If
    // she is not, she asks for a scooter, but WoodenSportInventarActivityState starts the game for
    // a skateboard too.
    if (!game->IsPlayerPrepared(personageController)) return AskFor(WishType::SCOOTER);
    HideCloud();
    game->StartGame();
  }
};
struct WoodenDeckPlaceBreakTakerState : GamePlaceBreakTakerState {
  void Play(Ref<ActivityTaker> place) override {
    Idle();
    GamePlaceBreakTakerState::Play(place);
  }
};
PLACE_STATES(WoodenDeckPlaceTakerState, WoodenDeckPlaceBreakTakerState, WOODEN_GAME_PLACE);

// --- With the gear

// She keeps it until a game or the player takes it from her.
class GearState : public AActivityState {
 protected:
  void Keep() const {
    StopMoves();
    WishTimersOff();
  }
  void StartGameOn(Ref<ActivityTaker> place) const {
    // Null means that she is not on the place that goes with this gear. She then only holds it,
    // and the place's own state starts the game if she is put there later.
    if (!place) return;
    ShineOff();
    place->Get<GamePlace>()->StartGame();
  }
};

class GearBreakState : public AActivityState {
 protected:
  void WalkOnIfFree() const {
    // On a taker she stays put and WalkOnOrIdle is not even called. Off one, it gets its chance to
    // act first, and only if it answers no is a walk set for 3 to 4 seconds later and wishing
    // allowed again.
    if (Doll().IsOnTaker() || WalkOnOrIdle()) return;
    WalkAfter(3, 4);
    Wishes().isCanWish = true;
  }
  void IdleIfSeated() const {
    if (Doll().IsOnTaker()) Idle();
  }
};

template <const BattingGame& kGame>
struct BattingActivityState : AActivityState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    KeepWish();
    Props(item);
    // Idle comes first, so that the stance or the game that BatOrWait starts on the batting place
    // replaces it; elsewhere she just stands with the gear.
    Idle();
    if (const auto place = OnPlace(TakerType::BADMINTON_PLACE)) BatOrWait(Doll(), place, kGame);
  }
};
using RacquetActivityState = BattingActivityState<kBadminton>;
using BaseballBatActivityState = BattingActivityState<kBaseball>;
struct RacquetBreakActivityState : GearBreakState {
  void Play(Ref<MovableActivity>) override {
    StopMoves();
    PutDown();
    WalkOnIfFree();
  }
};
ITEM_STATES(RacquetActivityState, RacquetBreakActivityState, BADMINTON_RACQUET);
ITEM_STATES(BaseballBatActivityState, RacquetBreakActivityState, BASEBALL_BAT);

struct BasketBallActivityState : GearState {
  void Play(Ref<MovableActivity> item) override {
    BackgroundOn();
    Keep();
    Props(item);
    Doll().PropsController()->AttachmentOff(BASKETBALL_BALL, item->id);
    Idle();
    const auto place = OnPlace(TakerType::BASKETBALL_PLACE);
    if (place) Doll().EnableMainCollider(false);
    StartGameOn(place);
  }
};
struct BasketBallBreakActivityState : GearBreakState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOff();
    PutDown();
    WalkOnIfFree();
  }
};
ITEM_STATES(BasketBallActivityState, BasketBallBreakActivityState, BASKETBALL_BALL);

struct BowlingBallActivityState : AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOn();
    KeepWish();
    DropItems({BOWLING_BALL, BOWLING_SHOES});
    Idle();
    if (OnPlace(TakerType::BOWLING_PLACE)) {
      // Only the avatar has to have shoes for the lane; any other doll is done once she has the
      // ball.
      Doll().IsAvatar() && !Held(BOWLING_SHOES) ? AskFor(WishType::SPORTS_BOOTS) : HideCloud();
    }
    StopMoves();
  }
};
struct BowlingBallBreakActivityState : AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOff();
    CancelTimer();
    if (!WalkOnOrIdle() && !Doll().IsOnTaker()) WalkAfter(3, 4);
  }
};
ITEM_STATES(BowlingBallActivityState, BowlingBallBreakActivityState, BOWLING_BALL);

struct BowlingShoesActivityState : AActivityState {
  void Play(Ref<MovableActivity> item) override {
    Props(item);
    KeepWish();
    // The mirror of the ball's state, so either may come first. An avatar given the ball asks for
    // boots, and when she has them this finds the ball and hides the cloud.
    if (OnPlace(TakerType::BOWLING_PLACE)) return Held(BOWLING_BALL) ? HideCloud() : AskFor(WishType::BOWLING_BALL);
    // A doll already on her way is left to walk on in her shoes; only one who stands still gets a
    // new walk.
    if (Movement().isMoving) return;
    Idle();
    WalkAfter(3, 7);
  }
};
struct BowlingShoesBreakActivityState : AActivityState {
  void Play(Ref<MovableActivity>) override {
    PropsOff();
    CancelTimer();
  }
};
ITEM_STATES(BowlingShoesActivityState, BowlingShoesBreakActivityState, BOWLING_SHOES);

struct FootBallActivityState : GearState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOn();
    // Holding this ball starts no game: the football field's state does that, after emptying her
    // hands.
    Keep();
    Idle();
  }
};
struct FootBallBreakActivityState : GearBreakState {
  void Play(Ref<MovableActivity> item) override {
    BackgroundOff();
    item->BackHitPriority();
    CancelTimer();
    WishLater();
    // Of these two calls one at most has an effect: the first is for a doll on a taker, the second
    // for one who is not.
    IdleIfSeated();
    WalkOnIfFree();
  }
};
ITEM_STATES(FootBallActivityState, FootBallBreakActivityState, FOOT_BALL);

struct RugbyBallActivityState : GearState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOn();
    Keep();
    const auto place = OnPlace(TakerType::RUGBY_PLACE);
    // The pose is set before the game starts, so that whatever StartGame plays comes after it.
    place ? Looped(OVOID_BALL) : Idle();
    StartGameOn(place);
  }
};
struct RugbyBallBreakActivityState : RacquetBreakActivityState {
  void Play(Ref<MovableActivity> item) override {
    BackgroundOff();
    RacquetBreakActivityState::Play(item);
  }
};
ITEM_STATES(RugbyBallActivityState, RugbyBallBreakActivityState, OVOID_BALL);

struct TennisRacquetActivityState : GearState {
  void Play(Ref<MovableActivity> item) override {
    Keep();
    Props(item);
    const auto place = OnPlace(TakerType::TENNIS_PLACE);
    place ? Looped(TENNIS_RACQUET) : Idle();
    StartGameOn(place);
  }
};
struct TennisRacquetBreakActivityState : RacquetBreakActivityState {
  void Play(Ref<MovableActivity> item) override {
    RacquetBreakActivityState::Play(item);
    // WalkOnIfFree, run by the call above, does nothing for a doll on a taker, so she is brought
    // to idle here.
    IdleIfSeated();
  }
};
ITEM_STATES(TennisRacquetActivityState, TennisRacquetBreakActivityState, TENNIS_RACQUET);

struct WoodenSportInventarActivityState : GearState {
  void Play(Ref<MovableActivity> item) override {
    Keep();
    Animation().PropsCycleAnimationByIndexes(item->activityType, {0, 1}, Doll().currentPosition);
    Props(item);
    StartGameOn(OnPlace(TakerType::WOODEN_GAME_PLACE));
  }
};
struct WoodenSportInventarBreakActivityState : TennisRacquetBreakActivityState {
  void Play(Ref<MovableActivity> item) override {
    ShineOn();
    WishLater();
    // The handle is emptied as it is read, so a second break finds none and does not stop a sound
    // twice.
    if (Doll().currentActivitySound) LocationSounds::StopSound(std::exchange(Doll().currentActivitySound, {}));
    // Ends in a chain: the tennis break runs the racquet's, which puts the gear down, and then
    // idles her if she is on a place.
    TennisRacquetBreakActivityState::Play(item);
  }
};
ITEM_STATES(WoodenSportInventarActivityState, WoodenSportInventarBreakActivityState, SCOOTER, SKATE_BOARD);

}  // namespace
}  // namespace Location::SportClub
