/*
 * Runs the batting game once the machine has been loaded with a ball. BallsMachineTaker hands the
 * ball to BallsMachineController, which shows the parts for its mode, keeps its picture and then
 * raises onBallsSet. BadmintonPlaceController listens for that event and, if the ball suits the
 * player's gear, plays a series of hits in a coroutine. A hit ties the doll, the machine and the
 * ball together by timed waits alone, so its delays must agree with the animations.
 */
#include "clubs/sport/games/batting.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/sprite.h"
#include "hub/location/personage/personage.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(BallsMachineController);
REGISTER(BallsMachineTaker);
REGISTER(BadmintonPlaceController);
REGISTER(BadmintonPlaceTaker);

namespace {

constexpr int kShotSound = 0, kLoadingSound = 1;
constexpr int kHits = 5, kWishedHits = 7;
constexpr float kWishSeconds = 7, kShotSeconds = 0.2f, kFlightSeconds = 1, kTiredSeconds = 2;

// A gear's first two animations are stances, and the next two are swings.
constexpr int kStances = 2, kSwings = 2;
struct Stroke {
  int sound;
  float wind_up[kSwings];
};
// The wind-ups are indexed by swing, 0 or 1, and not by animation number: the bat's animation 3 is
// swing 1 and waits 0.45 s.
constexpr Stroke kRacquetStroke{3, {0.35f, 0.15f}}, kBatStroke{4, {0.3f, 0.45f}};

bool IsMachineBall(Ref<Activity> item) {
  return item->activityType == ActivityType::BASEBALL_BALL || item->activityType == ActivityType::BADMINTON_BALL;
}

}  // namespace

void BallsMachineController::OnEnabled() {
  // The drag events tell of other movable items too, so both handlers filter by type before they
  // touch the hint.
  Listen(MovableActivity::startDrag, [this](Ref<Activity> item) {
    if (IsMachineBall(item)) PlayBallsPlaceHint(true);
  });
  Listen(MovableActivity::endDrag, [this](Ref<Activity> item) {
    if (IsMachineBall(item)) PlayBallsPlaceHint(false);
  });
}

void BallsMachineController::PlayBallsPlaceHint(bool play) { ballsPlaceHint->Trigger(play ? "Play" : "Stop"); }

void BallsMachineController::SetMode(BadmintonBallsMode mode) {
  BadmintonMachineStateController::mode = mode;
  // Parts of the other modes are switched off in the same pass, so ResetPart, which sets NONE,
  // also clears what a loaded ball had shown.
  for (const BallsPart& each : parts) each.part->ActivateIf(each.mode == mode);
}

void BallsMachineController::SetPart(Ref<Activity> loaded) {
  const auto mode = static_cast<BadmintonBallsMode>(loaded->id);
  SetMode(mode);
  // The picture must be stored before onBallsSet is raised, since that event can start a game
  // whose ThrowBall draws it. A ball without a sprite leaves the previous picture in place.
  if (const auto sprite = loaded->Get<Sprite>()) defaultTargetBallSprite = sprite->picture;
  onBallsSet(mode);
}

void BallsMachineController::SetThrowAnimation() {
  skeletonAnimation->Play("shot");
  skeletonAnimation->Queue("idle", true);
}

void BallsMachineController::ThrowBall() {
  ballSpriteRenderer->picture = defaultTargetBallSprite;
  ball->Trigger("In");
}

void BallsMachineTaker::Action(Ref<Activity> target) {
  if (!IsMachineBall(target)) return;
  LocationSounds::PlayTakerSound(TakerType::BALLS_MACHINE, kLoadingSound);
  controller->SetPart(target);
}

void BallsMachineTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  // The target may be null here, and IsMachineBall would dereference it, so the null test comes
  // first.
  if (target && IsMachineBall(target)) controller->ResetPart();
}

void BadmintonPlaceController::OnCreated() {
  SoloGamePlace::OnCreated();
  ballsMachineController->onBallsSet.Add(this, &BadmintonPlaceController::OnBallsMachineController_onBallsSet);
}

void BadmintonPlaceController::OnBallsMachineController_onBallsSet(BadmintonBallsMode mode) {
  const Ref<Activity> gear = TargetPlayer() ? GearOf(TargetPlayer()) : nullptr;
  if (!gear) return;
  const bool has_racquet = gear->activityType == ActivityType::BADMINTON_RACQUET;
  // Gear that is not a racquet counts as a bat, as the constructor admits just those two. A
  // racquet with a BASEBALL ball starts nothing.
  if (mode == (has_racquet ? BadmintonBallsMode::BADMINTON : BadmintonBallsMode::BASEBALL)) StartGame();
}

void BadmintonPlaceController::StartGame() {
  if (TargetPlayer() && GetTargetBallsMachineActivity()) Play(PlayGame(TargetPlayer()));
}

Routine BadmintonPlaceController::PlayGame(Doll batter) {
  const bool isWishedActivity = FillWishIndicators(kWishSeconds, false);
  const int cyclesCount = isWishedActivity ? kWishedHits : kHits;
  batter->WishesController()->ResetWishValues();
  batter->WishesController()->HideWishCloud();
  if (const Ref<Activity> raquet = GearOf(batter)) {
    raquet->EnableCollider(false);
    // Each hit is awaited, so the next swing cannot begin before the last ball's flight time is
    // over.
    for (int i = 0; i < cyclesCount; ++i) co_await Hit(batter, raquet->activityType);
  }
  Feel(batter, ActionsTypes::TIRED);
  // A wished game ends its routine here, without FinalActions; an unwished one waits 2 s and then
  // calls it.
  if (isWishedActivity) co_return;
  co_await Seconds(kTiredSeconds);
  FinalActions();
}

Routine BadmintonPlaceController::Hit(Doll batter, ActivityType gear) {
  const Stroke& stroke = gear == ActivityType::BADMINTON_RACQUET ? kRacquetStroke : kBatStroke;
  // The upper bound is exclusive, so this gives 0 or 1, a valid index into wind_up. Adding
  // kStances turns it into animation 2 or 3.
  const int swing = Random::Int(0, kSwings);
  Swing(batter, gear, kStances + swing, Random::Int(0, kStances));
  co_await Seconds(stroke.wind_up[swing]);
  LocationSounds::PlayTakerSound(TakerType::BALLS_MACHINE, kShotSound);
  ballsMachineController->SetThrowAnimation();
  co_await Seconds(kShotSeconds);
  LocationSounds::PlayActionSound(ActionsTypes::HIT_BALL, stroke.sound);
  // The ball's clip starts together with the hit sound. With a bat and swing 1 the machine fires
  // at 0.45 s, the hit sounds at 0.65 s and the routine returns at 1.65 s.
  ballsMachineController->ThrowBall();
  co_await Seconds(kFlightSeconds);
}

}  // namespace Location::SportClub
