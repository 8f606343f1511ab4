// Dolls exercising in the sport club: on its machines, rides and trampolines, and with its gym gear.
#include "clubs/sport/devices/trampolines.h"
#include "hub/items/game_places.h"
#include "hub/items/states/state_factories.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {
namespace {

// --- Rides, which are places or items

constexpr float kRideSeconds = 8;

// Carries the node round the ride's path and back to where it is now, with the doll turning round on the way.
Tween RideRound(Ref<Node> node, TakerType ride, Ref<PersonageAnimationController> animation) {
  animation->PropsOneAnimation(ride, 0, true, PersonagePosition::STAY);
  // A ride without a path gives an empty tween: she holds the first animation where she is, and
  // the caller's timer still ends her turn.
  const Asset<PathData> route = PathDataLoader::GetPathData(ride);
  if (!route) return {};
  std::vector<Vec3> points = route->path;
  // The points are a copy, so the extra one does not pile up in the loaded asset. It is where the
  // node stands at this moment, so a caller must put the node in its place before the call.
  points.push_back(node->Position());
  const int turning_point = ride == TakerType::GYROSCOOTER ? 4 : 7;
  return Tween::Path(node, std::move(points), kRideSeconds, PathShape::CatmullRom)
      .Ease(Ease::Linear)
      .OnWaypoint(animation, [=](int point) {
        if (point == turning_point) animation->PropsOneAnimation(ride, 1, true, PersonagePosition::STAY);
      });
}

class SportInventarTakerState : public TimedTakerState {
 public:
  // Here the place's own node travels. The timer gives her at least the eight seconds that the
  // trip takes, and nine if she wished for the ride.
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    Props(place);
    UseKeepingOtherWish(place, {9, kRideSeconds});
    Wishes().StopResetWish();
    StopMoves();
    _ride = RideRound(place->GetNode(), place->takerType, Doll().AnimationController());
  }
  void StopPlay() override {
    TimedTakerState::StopPlay();
    // Stopped after 3 of its 8 seconds, the tween jumps to its last point, the one that RideRound
    // added; killing it would leave the ride on its way.
    _ride.Complete();  // which brings the ride back to its stand
  }

 private:
  Tween _ride;
};

// --- Machines

// She walks off tired.
template <int kLeastRest = 2, int kMostRest = 4>
struct MachineBreakState : ATakerState {
  void Play(Ref<ActivityTaker> place) override {
    CancelTimer();
    ItemsAgain();
    ShineOn();
    ColliderOn();
    PropsOff();
    WalkOff(place, Mood::Tired);
    WishLater();
    WalkAfter(kLeastRest, kMostRest);
  }
};
using SportInventarBreakTakerState = MachineBreakState<5, 7>;
PLACE_STATES(SportInventarTakerState, SportInventarBreakTakerState, GYROSCOOTER, ONE_WHEEL);

// The first number is her time on the machine if she wished for it, the second if she did not: a
// bike keeps her 10 or 7 seconds, a treadmill 4 or 3.
template <int kWishedSeconds, int kSeconds>
struct MachineState : TimedTakerState {
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    Props(place);
    Looped(place->takerType);
    UseFor(place, {kWishedSeconds, kSeconds});
    StopMoves();
  }
};
using BikeTakerState = MachineState<10, 7>;
using BikeBreakTakerState = MachineBreakState<>;
PLACE_STATES(BikeTakerState, BikeBreakTakerState, BLUE_BIKE, PINK_BIKE);

using StepTakerState = MachineState<10, 3>;
using StepBreakTakerState = MachineBreakState<>;
PLACE_STATES(StepTakerState, StepBreakTakerState, STEP);

using TreadmilTakerState = MachineState<4, 3>;
using TreandmillBreakTakerState = MachineBreakState<>;
PLACE_STATES(TreadmilTakerState, TreandmillBreakTakerState, TREADMILL);

// The rings have no sound in the table of sounds: she is heard swinging on them.
struct HangingHoopTakerState : TimedTakerState {
  static constexpr char kSwing[] = "SFX_rings_swing";

  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    Props(place);
    Once(place->takerType);
    LocationSounds::PlaySound(std::string(kSwing));
    // AnimationSeconds takes no argument, so it must be asked after Once has started the swing;
    // wished for or not, her turn then lasts for one swing.
    UseFor(place, {AnimationSeconds(), AnimationSeconds()});
    StopMoves();
  }
};
struct HangingHoopBreakTakerState : ATakerState {
  void Play(Ref<ActivityTaker>) override {
    StandardBreak(Mood::Tired);
    ColliderOn();
    PropsOff();
  }
};
PLACE_STATES(HangingHoopTakerState, HangingHoopBreakTakerState, HANGING_HOOPS_ONE, HANGING_HOOPS_TWO);

// --- Trampolines

// The big one's states are the small one's: its controller adds the pillows.
struct TrampolineTakerState : TimedTakerState {
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    StopMoves();
    place->Get<TrampolineSmallController>()->SetBouncing(true);
    Cycle(place->takerType);
    UseFor(place, {4, 3});
  }
};
struct TrampolineBreakTakerState : ATakerState {
  void Play(Ref<ActivityTaker> place) override {
    place->Get<TrampolineSmallController>()->SetBouncing(false);
    StandardBreak(Mood::Tired);
  }
};
using TrampolineBigTakerState = TrampolineTakerState;
using TrampolineBigBreakTakerState = TrampolineBreakTakerState;
PLACE_STATES(TrampolineTakerState, TrampolineBreakTakerState, TRAMPOLINE_SMALL);
PLACE_STATES(TrampolineBigTakerState, TrampolineBigBreakTakerState, TRAMPOLINE_BIG);

// Throws her up onto the ledge, where she cheers before she jumps down.
class TrampolineBlueTakerState : public TimedTakerState {
 public:
  // The routine and not a timer drives her turn. It takes about 6.7 seconds: 2 of waiting, 0.2 of
  // crouch, 0.5 of flight, 0.3 of landing and 3 of cheering, then 0.2 of crouch and 0.5 of flight
  // down.
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    Doll().EnableObstaclesDetectionCollider(false);
    if (IsWished(place)) Fill(kWishSeconds);
    WishOff();
    StopMoves();
    RoutineScheduler::Restart(jumpRoutine, this, Jump());
  }
  void StopPlay() override {
    TimedTakerState::StopPlay();
    // If she is taken off in mid-jump, the routine never gets to its own BackSortingOrder, so the
    // order is put back here as well.
    jumpRoutine.Stop();
    DollItem().BackSortingOrder();
    Doll().EnableTriggerDetectionCollider(true);
  }

 private:
  // These are passed on as animation indexes of FLOOR_JUMP, so their order has to follow that of
  // the animations.
  enum Pose { kCrouch, kFly, kLand };
  static constexpr int kOrderOnLedge = -9, kWaysToCheer = 3;
  static constexpr float kWishSeconds = 8, kWaitSeconds = 2, kCheerSeconds = 3;
  static constexpr float kCrouchSeconds = 0.2f, kFlySeconds = 0.5f, kLandSeconds = 0.3f, kArcHeight = 3;

  Routine Jump() {
    co_await Seconds(kWaitSeconds);
    const Ref<Node> ledge = World::FindTagged("TrampolineJumpPos"), ground = World::FindTagged("Focus");
    // Both ends are looked up before the first jump, so she is not thrown onto the ledge without a
    // way down.
    if (!ledge || !ground) co_return;
    co_await TakeOff(ledge);
    // TakeOff returns as the flight begins and leaves the tween running, so this takes effect in
    // the air and the wait below lasts until she lands.
    DollItem().ChangeSortingOrder(kOrderOnLedge);
    co_await Seconds(kFlySeconds);
    Once(ActionsTypes::FLOOR_JUMP, kLand);
    co_await Seconds(kLandSeconds);
    Looped(ActionsTypes::HAPPY, Random::Int(0, kWaysToCheer));
    co_await Seconds(kCheerSeconds);

    co_await TakeOff(ground);
    // The 0.5 seconds of flight are split into 0.2 and 0.3, so that her sorting order is back
    // before she touches the ground.
    co_await Seconds(kFlySeconds - kLandSeconds);
    DollItem().BackSortingOrder();
    co_await Seconds(kLandSeconds);
    StopMoves();
    OnceThenIdle(ActionsTypes::FLOOR_JUMP, kLand);
    WishLater();
    WalkAfter(2, 4);
    Doll().LeaveTaker();  // and with that this state is gone
  }

  Routine TakeOff(Ref<Node> to) {
    Once(ActionsTypes::FLOOR_JUMP, kCrouch);
    co_await Seconds(kCrouchSeconds);
    LocationSounds::PlayActionSound(ActionsTypes::FLOOR_JUMP);
    Looped(ActionsTypes::FLOOR_JUMP, kFly);
    Tween::Jump(Doll().GetNode(), to->Position(), kArcHeight, 1, kFlySeconds);
  }

  RoutineHandle jumpRoutine;
};
struct TrampolineBlueBreakTakerState : ATakerState {
  void Play(Ref<ActivityTaker>) override {
    ItemsAgain();
    CancelTimer();
  }
};
PLACE_STATES(TrampolineBlueTakerState, TrampolineBlueBreakTakerState, TRAMPOLINE_BLUE);

// --- Gym gear

class ExerciseState : public TimedActivityState {
 protected:
  // Every animation of its kind in turn, or the only one.
  void Exercise(Ref<MovableActivity> item) const {
    LeavePlace();
    StopMoves();
    Props(item);
    Cycle(item->activityType);
  }
};

// Puts the gear down and sends her off tired. The rest before her walk is 2 to 4 by default, 5 to
// 7 after the whistle and its like, and 0 to 2 after a ride.
template <int kLeastRest = 2, int kMostRest = 4>
struct ExerciseBreakState : AActivityState {
  void Play(Ref<MovableActivity> item) override {
    item->BackHitPriority();
    StopMoves();
    ShineOn();
    PutDown();
    WishLater();
    Tired();
    WalkAfter(kLeastRest, kMostRest);
  }
};

struct HoopActivityState : ExerciseState {
  void Play(Ref<MovableActivity> item) override {
    Exercise(item);
    UseFor(item, {10, 3});
    item->ChangeHitPriority(kAboveHerOwn);
  }
};
using HoopBreakActivityState = ExerciseBreakState<>;
ITEM_STATES(HoopActivityState, HoopBreakActivityState, HOOP);

struct PomPomsActivityState : ExerciseState {
  void Play(Ref<MovableActivity> item) override {
    Exercise(item);
    UseFor(item, {10, 6});
  }
};
using PomPomsBreakActivityState = ExerciseBreakState<>;
ITEM_STATES(PomPomsActivityState, PomPomsBreakActivityState, POM_POMS);

struct RollerShoesActivityState : ExerciseState {
  void Play(Ref<MovableActivity> item) override {
    Exercise(item);
    ShineOff();
    UseFor(item, {10, AnimationSeconds()});
  }
};
using RollerShoesBreakActivityState = ExerciseBreakState<>;
ITEM_STATES(RollerShoesActivityState, RollerShoesBreakActivityState, ROLLER_SHOES);

struct SportInventarActivityState : ExerciseState {
  void Play(Ref<MovableActivity> item) override {
    Exercise(item);
    ShineOff();
    UseFor(item, {AnimationSeconds(), AnimationSeconds()});
  }
};
using SportInventarBreakActivityState = ExerciseBreakState<5, 7>;
ITEM_STATES(SportInventarActivityState, SportInventarBreakActivityState, WHISTLE, JUMP_ROPE, WEIGHT, DUMBBELS, CLUBS,
            GYMNASTICS_BALL);

// A ride that is handed to her: she sets off from where it stood.
struct SportInventar2ActivityState : TimedActivityState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    // RideRound closes the path at the node's present position, so she has to stand at the start
    // before it is called. Here her own node travels, not the ride's.
    Doll().GetNode()->SetPosition(item->startPosition);
    Movement().Rotate(false);
    ShineOff();
    Props(item);
    UseFor(item, {10, kRideSeconds});
    // Paths and ride animations go by taker type, so the item's kind is translated. Two kinds are
    // registered below, and whatever is not the gyroscooter is taken for the one wheel.
    const bool hovers = item->activityType == ActivityType::GYROSCOOTER;
    RideRound(Doll().GetNode(), hovers ? TakerType::GYROSCOOTER : TakerType::ONE_WHEEL, Doll().AnimationController());
  }
  void StopPlay() override {
    TimedActivityState::StopPlay();
    Doll().BreakCurrentTaker();
  }
};
struct SportInventar2ActivityBreakState : ExerciseBreakState<0, 2> {
  void Play(Ref<MovableActivity> item) override {
    ExerciseBreakState::Play(item);
    // After the shared break she is moved to one unit less on both axes than the ride's start: for
    // a start at (5, 3) she stands at (4, 2).
    Doll().GetNode()->SetPosition(WithZ(Vec2(item->startPosition) - Vec2(1, 1)));
  }
};
ITEM_STATES(SportInventar2ActivityState, SportInventar2ActivityBreakState, ONE_WHEEL, GYROSCOOTER);

// --- Things that she just holds

struct PillowCubeActivityState : AActivityState {
  void Play(Ref<MovableActivity>) override {
    LeavePlace();
    StopMoves();
    BackgroundOn();
    ColliderOn();
    Idle();
  }
};
struct PillowCubeBreakActivityState : AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOff();
    ColliderOn();
    CancelTimer();
    // WalkOnOrIdle acts as well as answers, and standing first in the test it runs even when she
    // is on a taker. A new walk is asked for only if it answers no and she is on none.
    if (!WalkOnOrIdle() && !Doll().IsOnTaker()) WalkAfter(3, 4);
  }
};
ITEM_STATES(PillowCubeActivityState, PillowCubeBreakActivityState, PILLOW_CUBE);

struct TennisBallActivityState : AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOn();
    StopMoves();
    Idle();
    // Unlike the pillow, which has no timer, the ball is given up after three seconds; the break
    // state cancels that timer if the ball goes sooner.
    BreakAfter(3);
  }
};
struct TennisBallBreakActivityState : AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOff();
    CancelTimer();
  }
};
ITEM_STATES(TennisBallActivityState, TennisBallBreakActivityState, TENNIS_BALL);

}  // namespace
}  // namespace Location::SportClub
