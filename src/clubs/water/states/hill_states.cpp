// A doll's way down a hill: up in the lift, along to one of its two slides, and down that into its pool. And her jump
// from the bridge. Both are only for a doll with a lifebuoy.
#include "clubs/water/hills/hills.h"
#include "clubs/water/states/water_state.h"
#include "hub/items/states/state_factories.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

using enum ActionsTypes;

constexpr float kBoardingSeconds = 1, kLiftSeconds = 2, kTurnSeconds = 0.2f;
constexpr float kLiftDownSeconds = 1.5f;  // the doors closing, then the cabin's way down
constexpr float kCabinClearance = 1.7f;   // from the middle of the cabin to where she has stepped out of it
constexpr float kNextRiderSeconds = 2;    // at most, from her stepping out of the lift
constexpr int kInTheLift = 11;            // her sorting order
constexpr int kSplashSound = 0, kSlideSound = 1;

enum class Face { Left, Right };

// What changes as she starts down, or as she passes a point of the slide.
struct Cue {
  int point = kStart;
  bool whoosh = false;
  // An empty field leaves things as they were, so a cue names only what changes.
  std::optional<ActionsTypes> pose;
  std::optional<int> order;
  std::optional<Face> face;
  std::optional<float> tilt;
  std::optional<Masking> masking;
  std::optional<int> particle;

  // Negative, so that they never match a waypoint, which the cues count from 0.
  static constexpr int kStart = -1, kEnd = -2;
};

// The tables below fill this by position, so the order of the fields matters.
struct Slide {
  std::string_view node;
  bool from_middle_stop = false;
  int walking_order;
  float walking_seconds, seconds;
  bool splash_sound;
  std::vector<Cue> cues;
};

// Play checks for the lifebuoy, picks a slide and starts Ride, which takes her through the lift,
// the walk and the slide in turn. The cabin's return runs beside it as a second routine, _lift,
// begun during the walk. StopPlay may come at any wait in either, so _lift_is_up, _lift and
// _occupied record what is still to be put right.
class HillTakerState : public AWaterTakerState {
 protected:
  virtual std::array<Slide, 2> Slides() const = 0;

  void Play(Ref<ActivityTaker> place) override {
    if (!Held(ActivityType::LIFE_BUOY)) {
      place->Get<HillsController>()->PlayLifeBuoyHint();
      return Refuse(place);
    }
    PayIfWished(place);
    Stand();
    DropItems({ActivityType::LIFE_BUOY});
    LockHeld(true);
    ShineOff();
    Doll().EnableMainCollider(false);
    WishOff();
    StopMoves();
    _hill = _occupied = place;
    // Serves as an index into the two entries of Slides(), so only 0 and 1 are usable.
    const int variantHill = Random::Int(0, 2);
    // Copied, since the array is a temporary and the cues are needed until the end of the ride.
    _slide = Slides()[variantHill];
    // The name must be that of a child with a HillController; the result is used unchecked.
    currentHillController = place->GetNode()->FindChild(_slide.node)->Get<HillController>();
    _ride = RoutineScheduler::Start(this, Ride());
  }

 private:
  void StopPlay() override {
    ATakerState::StopPlay();
    // First of all, so that the ride cannot go on while its traces are being cleared.
    _ride.Stop();
    // Cut short, she leaves the lift ready for the next rider.
    if (_lift_is_up || _lift) {
      _lift.Stop();
      // If the cabin has already been sent down, only the door is left to open.
      if (_lift_is_up) LiftDown();
      currentHillController->elevatorController->OpenDoor();
    }
    FreeHill();
    // Otherwise a walk or slide under way would go on moving her.
    Tween::KillAll(Doll().GetNode());
    LockHeld(false);
    DropItems();
    Doll().BreakCurrentTaker();
  }

  Routine Ride() {
    co_await TakeLift();
    co_await WalkToTop();
    co_await SlideDown();
    Looped(IN_POOL_IDLE);
    // On the centre hill's right slide she walks 0.5 seconds and slides 1, 1.5 in all. If she
    // steps out after 0.25, the cabin needs 1.5 more and is ready at 1.75, so she waits 0.25.
    co_await Until([this] { return !_lift; });  // after a short walk the cabin may still be on its way down
    SetInPool(_hill, currentHillController->pool);
  }

  Routine TakeLift() {
    const Ref<ElevatorController> lift = currentHillController->elevatorController;
    const Ref<Node> doll = Doll().GetNode();
    // Holds until a cue changes it; on the Liliak hill no cue does.
    Doll().SetMaskInteraction(Masking::Outside);
    DollItem().ChangeSortingOrder(kInTheLift);
    doll->SetPosition(lift->InPosition()->Position());
    co_await Seconds(kBoardingSeconds);
    lift->CloseDoor();
    // As a child of the cabin she is carried up with it.
    doll->SetParent(lift->Lift());
    _slide.from_middle_stop ? lift->MoveMiddle() : lift->MoveUp();
    // Set as the cabin starts, not when it arrives, so that a ride cut short on the way up also
    // sends it down.
    _lift_is_up = true;
    co_await Seconds(kLiftSeconds);
    // Taken out of the cabin before it goes down, or it would carry her back with it.
    doll->SetParent(_hill->InActivityPosition());
  }

  Routine WalkToTop() {
    const Vec3 top = currentHillController->positionOnHill->Position();
    DollItem().ChangeSortingOrder(_slide.walking_order);
    Movement().Rotate(Vec2(top));
    Animation().SetWalkAnimation();
    const Tween walk = Tween::Move(Doll().GetNode(), top, _slide.walking_seconds).Ease(Ease::Linear);
    const float way = std::abs(top.x - currentHillController->elevatorController->Lift()->Position().x);
    // The share of the walk that clears the cabin: over a way of 6.8, 1.7 is a quarter, so a walk
    // of 2 seconds gives 0.5. The cap of 1 serves a top nearer than the clearance, where the whole
    // walk is waited for.
    _lift = RoutineScheduler::Start(this, SendLiftDown(_slide.walking_seconds * std::min(1.f, kCabinClearance / way)));
    co_await walk;
  }

  // The cabin goes down only once she has stepped out of it, or it would pass over her; and the next rider gets on only
  // once it is down.
  Routine SendLiftDown(float seconds_to_step_out) {
    co_await Seconds(seconds_to_step_out);
    LiftDown();
    // The door opens 2 seconds into a longer walk, but never before the cabin has had its 1.5. In
    // a walk of 4 seconds, stepping out after 0.2 leaves 1.8 to wait; after 1 it leaves 1.5, and
    // the door opens at 2.5.
    co_await Seconds(
        std::max(kLiftDownSeconds, std::min(_slide.walking_seconds, kNextRiderSeconds) - seconds_to_step_out));
    currentHillController->elevatorController->OpenDoor();
    // On a long walk this comes while she is still on her way to the slide, so two dolls can be on
    // the hill at once.
    FreeHill();
  }

  void LiftDown() {
    currentHillController->elevatorController->MoveDown();
    // Cleared at once, so that StopPlay does not send the cabin down a second time.
    _lift_is_up = false;
  }

  Routine SlideDown() {
    // The start cues come before the path, so that she has her pose and order when she begins to
    // move; the end cues wait for the whole path.
    Follow(Cue::kStart);
    co_await Tween::Path(Doll().GetNode(), currentHillController->Path(), _slide.seconds)
        .Ease(Ease::Linear)
        .OnWaypoint(this, &HillTakerState::Follow);
    Follow(Cue::kEnd);
    if (_slide.splash_sound) LocationSounds::PlayTakerSound(_hill->takerType, kSplashSound);
  }

  // Goes through the whole list for each point, so cues for the same point would all apply, in the
  // order listed. A point without a cue changes nothing.
  void Follow(int point) {
    for (const Cue& cue : _slide.cues) {
      if (cue.point != point) continue;
      if (cue.whoosh) LocationSounds::PlayTakerSound(_hill->takerType, kSlideSound);
      if (cue.pose) Looped(*cue.pose);
      if (cue.order) DollItem().ChangeSortingOrder(*cue.order);
      if (cue.face) Movement().Rotate(cue.face == Face::Right);
      // Asks whether a tilt is given, not whether it is other than zero: a tilt of 0 sets her
      // upright again.
      if (cue.tilt) Tween::RotateLocal(Doll().GetNode(), *cue.tilt, kTurnSeconds);
      if (cue.masking) Doll().SetMaskInteraction(*cue.masking);
      if (cue.particle) currentHillController->PlayParticle(*cue.particle);
    }
  }

  // Once only: after that the hill may be another doll's.
  void FreeHill() {
    // Emptied in the same step, so a later call from StopPlay does nothing.
    if (_occupied) std::exchange(_occupied, {})->isOccuped = false;
  }

  // _hill is kept for the sounds and the pool at the end; _occupied only until the hill is free
  // for the next doll.
  Ref<ActivityTaker> _hill, _occupied;
  Ref<HillController> currentHillController;
  Slide _slide;
  RoutineHandle _ride, _lift;
  bool _lift_is_up = false;
};

// Its two slides share their cues and lean opposite ways, by 10 degrees. No cue takes the tilt
// back; the break state does that.
class CenterHill1TakerState : public HillTakerState {
  static std::vector<Cue> Cues(float tilt) {
    // A cue without a point belongs to the start, which is the default.
    return {{.pose = LIE_ON_FLOOR, .order = 8, .masking = Masking::Inside},
            {.point = 0, .whoosh = true, .order = 5, .tilt = tilt},
            {.point = 2, .whoosh = true, .masking = Masking::None, .particle = 0}};
  }

  std::array<Slide, 2> Slides() const override {
    return {{{"LeftHill", false, /*order*/ -5, /*walk*/ 4, /*slide*/ 1, false, Cues(10)},
             {"RightHill", false, /*order*/ -5, /*walk*/ 0.5f, /*slide*/ 1, true, Cues(-10)}}};
  }
};

class LiliakHill1TakerState : public HillTakerState {
  std::array<Slide, 2> Slides() const override {
    using enum Face;
    // The sorting order only rises on the way down, here -2, 8, 10, 12; a bend that gives none
    // keeps the last one.
    const std::vector<Cue> short_zigzag = {
        {.pose = SIT_ON_FLOOR, .order = -2, .face = Left}, {.point = 0, .whoosh = true, .order = 8},
        {.point = 1, .order = 10, .face = Right},          {.point = 2, .whoosh = true, .face = Left},
        {.point = 3, .order = 12, .particle = 1},          {.point = Cue::kEnd, .face = Right, .particle = 0}};
    const std::vector<Cue> long_zigzag = {{.pose = SIT_ON_FLOOR, .order = 3},
                                          {.point = 0, .whoosh = true, .order = 8, .face = Right},
                                          {.point = 1, .whoosh = true, .order = 10, .face = Left},
                                          {.point = 2, .whoosh = true, .face = Right},
                                          {.point = 3, .whoosh = true, .order = 14, .face = Left},
                                          {.point = 4, .whoosh = true, .face = Right},
                                          {.point = 5, .whoosh = true, .order = 17, .face = Left},
                                          {.point = 6, .particle = 1},
                                          {.point = Cue::kEnd, .face = Right, .particle = 0}};
    // The short slide begins at the lift's middle stop, the long one at the top.
    return {{{"LeftHill", true, /*order*/ -2, /*walk*/ 2, /*slide*/ 1, false, short_zigzag},
             {"RightHill", false, /*order*/ 1, /*walk*/ 4, /*slide*/ 2, true, long_zigzag}}};
  }
};

class YellowHill1TakerState : public HillTakerState {
  std::array<Slide, 2> Slides() const override {
    // No order is given, so she keeps the walking order of 4 all the way down.
    const std::vector<Cue> waves = {
        {.pose = SIT_ON_FLOOR, .masking = Masking::None}, {.point = 1, .whoosh = true, .tilt = 41},
        {.point = 2, .whoosh = true, .tilt = 27},         {.point = 3, .whoosh = true, .tilt = 43},
        {.point = 4, .whoosh = true, .tilt = 0},          {.point = Cue::kEnd, .particle = 0}};
    // No mask lies on the tube, so she is unseen while she is in it.
    const std::vector<Cue> tube = {{.pose = LIE_ON_FLOOR},
                                   {.point = 0, .whoosh = true, .tilt = -57},
                                   {.point = 3, .whoosh = true, .masking = Masking::Inside},
                                   {.point = 6, .whoosh = true},
                                   {.point = 7, .face = Face::Left, .masking = Masking::None},
                                   {.point = 8, .pose = SIT_ON_FLOOR, .tilt = 0},
                                   {.point = Cue::kEnd, .particle = 0}};
    // The names need not follow the order of the entries: here the first is the right slide.
    return {{{"RightHill", false, /*order*/ 4, /*walk*/ 2, /*slide*/ 3, true, waves},
             {"LeftHill", false, /*order*/ 0, /*walk*/ 2, /*slide*/ 3, false, tube}}};
  }
};

// She may leave in the middle of a slide, tilted by as much as 57 degrees, so her rotation is
// reset as well.
class HillBreakTakerState : public AWaterTakerState {
  void Play(Ref<ActivityTaker>) override {
    BackOnLand();
    DollItem().ResetRotation();
  }
};

using CenterHill1BreakTakerState = HillBreakTakerState;
using LiliakHill1BreakTakerState = HillBreakTakerState;
using YellowHill1BreakTakerState = HillBreakTakerState;

// Sets her on the bridge, lets her wait, then throws her in an arc into the pool. As on a hill,
// the wait and the leap are one routine that StopPlay can cut short, and the items stay locked
// until then.
class BridgePointJumpState : public AWaterTakerState {
  void Play(Ref<ActivityTaker> place) override {
    if (!Held(ActivityType::LIFE_BUOY)) {
      // Unlike on a hill there is no hint; she is refused and walks on.
      Refuse(place);
      return Doll().StartWalking();
    }
    DropItems({ActivityType::LIFE_BUOY});
    LockHeld(true);
    StopMoves();
    // A drop leaves her on the promenade, and the pond lies in between.
    Doll().GetNode()->SetPosition(place->NearActivityPosition()->Position());
    DollItem().StartStandRoutine();
    ShineOff();
    WishOff();
    pendingJump = RoutineScheduler::Start(this, Jump(place));
  }

  void StopPlay() override {
    ATakerState::StopPlay();
    pendingJump.Stop();
    LockHeld(false);
    DropItems();
  }

  Routine Jump(Ref<ActivityTaker> place) {
    constexpr float kCourageSeconds = 2, kCrouchSeconds = 0.2f, kFlightSeconds = 0.5f, kArc = 1;
    constexpr Vec2 kLeap{2.5f, 2};
    const auto point = place->Get<BridgeJumpPlaceController>();
    co_await Seconds(kCourageSeconds);
    // The jump has three parts: the crouch plays once, the flight loops for as long as she is in
    // the air, and the landing plays once.
    Once(POOL_JUMP, 0);
    co_await Seconds(kCrouchSeconds);
    Looped(POOL_JUMP, 1);
    // ToUpJump chooses the side only: from (10, 1) she lands at (12.5, 3) with it and at (7.5, 3)
    // without, 2 higher in both cases.
    const Vec2 landing = Vec2(Doll().GetNode()->Position()) + kLeap * Vec2(point->ToUpJump() ? 1 : -1, 1);
    co_await Tween::Jump(Doll().GetNode(), WithZ(landing), kArc, 1, kFlightSeconds);
    Once(POOL_JUMP, 2);
    // Follows the landing pose at once, without waiting for it to play out.
    SetInPool(place, point->Pool());
  }

  RoutineHandle pendingJump;
};

class BridgePointJumpBreakState : public AWaterTakerState {
  // The jump never tilts her, so there is no rotation to reset.
  void Play(Ref<ActivityTaker>) override { BackOnLand(); }
};

// Each line ties a type of place to the state for arriving there and the one for leaving it.
PLACE_STATES(CenterHill1TakerState, CenterHill1BreakTakerState, CENTER_HILL1);
PLACE_STATES(LiliakHill1TakerState, LiliakHill1BreakTakerState, LILIAK_HILL1);
PLACE_STATES(YellowHill1TakerState, YellowHill1BreakTakerState, YELLOW_HILL1);
PLACE_STATES(BridgePointJumpState, BridgePointJumpBreakState, BRIDGE_POINT);

}  // namespace
}  // namespace Location::WaterClub
