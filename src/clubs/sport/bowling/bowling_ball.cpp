/*
 * Moves a ball between rack, bag and doll, with its behaviour chosen by the type of the taker it
 * is put on. The ball reports drags and homecomings through its controller's events, and a bag
 * listens to them to stop its shine or to shut. In the other direction, opening or shutting the
 * bag lifts or lowers the ball. CanMove decides whether a drag is followed and the collider
 * whether touches arrive, and a glide switches both off until it ends.
 */
#include "clubs/sport/bowling/bowling_ball.h"

#include "clubs/sport/bowling/ball_holder.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "hub/items/shelves.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(BowlingBallController);
REGISTER(BowlingBallActivity);
REGISTER(BowlingBagController);
REGISTER(BagStaticActivity);
REGISTER(BagActivity);
REGISTER(BagTakerController);

namespace {

constexpr float kPulseScale = 1.3f, kPulseSeconds = 0.45f;
constexpr float kLiftHeight = 1.13f, kLiftSeconds = 0.5f;

}  // namespace

Color BowlingBallController::GetBallColor() const { return ballSpriteRenderer->color; }

void BowlingBallActivity::OnCreated() {
  MovableActivity::OnCreated();
  onStartPosition.Add(this, &BowlingBallActivity::ReturnToStartTaker);
}

void BowlingBallActivity::OnFirstFrame() {
  MovableActivity::OnFirstFrame();
  controller->SetOnTaker();
  // Whatever taker it is on once SetOnTaker has run becomes the home that it returns to later.
  startTaker = currentTaker;
}

void BowlingBallActivity::ReturnToStartTaker() {
  if (startTaker) startTaker->SetActivity(this);
}

void BowlingBallActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::BOWLING_BAG:
      MovableActivity::Action(taker);
      // In the bag it takes no touches; BallActivation switches the collider on once the ball has
      // been lifted out.
      EnableCollider(false);
      break;
    case TakerType::BOWLING_BALLS_HOLDER:  // which moves the ball itself
      currentTaker = taker;
      break;
    case TakerType::PERSONAGE:
      MovableActivity::Action(taker);
      break;
    default:
      // A taker of any other type leaves the ball's state as it was, including the flag below.
      return;
  }
  isStandedOnTaker = true;
}

void BowlingBallActivity::BreakAction(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::BOWLING_BALLS_HOLDER:
      currentTaker = nullptr;
      break;
    case TakerType::PERSONAGE:
      // The collider is switched off for a game while she holds the ball, so it has to come back
      // on as the ball leaves her.
      EnableCollider(true);
      [[fallthrough]];
    case TakerType::BOWLING_BAG:
      MovableActivity::BreakAction(taker);
      break;
    default:
      return;
  }
  isStandedOnTaker = false;
}

void BowlingBallActivity::Animation(bool animate) {
  _pulse.Kill();
  // A pulse may be cut off at any size up to 1.3, so the scale is put back before a new one
  // starts.
  GetNode()->SetLocalScale(1);
  if (animate) _pulse = Tween::Scale(GetNode(), kPulseScale, kPulseSeconds).Loops(kForever, Loop::BackAndForth);
  if (_ballParticle) animate ? _ballParticle->Play() : _ballParticle->Stop();
}

void BowlingBallActivity::MoveOnTargetPos(Ref<Node> target, float delay) {
  // Out of reach on the way, and afterwards as it was before: a ball that was not to be touched (a lesson's others)
  // must not become so because the rack made room.
  Tween::KillAll(GetNode());
  // Only the first of several overlapping glides records the state. A second would save the false
  // values set by the first, and the ball would stay out of reach for good.
  if (!std::exchange(_gliding, true)) _wasTouchable = {CanMove, IsColliderEnabled()};
  CanMove = false;
  EnableCollider(false);
  // The time grows with the distance, so balls glide at the same speed however far they go.
  Tween::Move(GetNode(), target->Position(), glm::distance(GetNode()->Position(), target->Position()) * kSecondsPerUnit)
      .Delay(delay)
      .Ease(Ease::Linear)
      .Then(this, [this] {
        _gliding = false;
        CanMove = _wasTouchable.first;
        EnableCollider(_wasTouchable.second);
      });
}

void BowlingBallActivity::OnDragStart() {
  if (!IsTouched() || !CanMove) return;
  Animation(false);
  MovableActivity::OnDragStart();
  controller->startDrag();
}

void BowlingBallActivity::OnDrag() {
  if (CanMove) MovableActivity::OnDrag();
}

void BowlingBallActivity::OnDragEnd() {
  if (CanMove) MovableActivity::OnDragEnd();
}

void BowlingBallActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  GetNode()->SetLocalScale(1);
  const auto slot = shelfItemsHolderController ? shelfItemsHolderController->PositionFor(GetNode()) : nullptr;
  // Home is the starting taker if there is one, then a slot in the rack, and the stored start
  // position only when neither exists.
  if (startTaker) {
    ReturnToStartTaker();
  } else if (slot) {
    slot->Item = GetNode();
    MoveOnTargetPos(slot->GetNode(), 0);
  } else {
    ResetPos();
  }
  // Raised whichever way home was chosen, since the bag breaks its activity on this event.
  controller->backOnStart();
}

void BowlingBagController::OnEnabled() {
  Listen(bowlingBall->startDrag, [this] { ShowShine(false); });
  Listen(bowlingBall->backOnStart, [this] { activityComponent->BreakAction({}); });
  // Back from a game it rolls home by itself, and the bag shuts over it, to open at the next tap.
  Listen(bowlingBall->Get<MovableActivity>()->onStartPosition, [this] {
    const auto bag = activityComponent.As<StationaryActivity>();
    if (bag && bag->isActive) bag->BreakAction({});
  });
}

void BowlingBagController::ShowBall(bool show) {
  const Ref<Node> ball = bowlingBall->GetNode();
  // A ball that is out with a doll is not the bag's to move.
  const Ref<ActivityTaker> holder = ball->Get<MovableActivity>()->currentTaker;
  if (holder && holder->takerType == TakerType::PERSONAGE) return;
  ball->Activate();
  // A tap in mid-lift turns the ball round from where it is, and the earlier move can no longer
  // finish and apply its own end state.
  Tween::KillAll(ball);
  Tween::MoveLocal(ball, Vec2(0, show ? kLiftHeight : 0), kLiftSeconds).Then(this, [this, ball, show] {
    // Touch and shine come on only when the ball is fully up. On the way down the ball stays
    // visible until it has sunk to 0, and is then deactivated.
    BallActivation(show);
    ShowShine(show);
    ball->ActivateIf(show);
  });
}

void BowlingBagController::BallActivation(bool active) { bowlingBall->Get<Activity>()->EnableCollider(active); }

void BowlingBagController::ShowShine(bool show) { show ? shine->Play() : shine->Stop(); }

void BagStaticActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  bagController->ShowBall(true);
  LocationSounds::PlayActivitySound(ActivityType::BOWLING_BALL_BAG);
}

void BagStaticActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  bagController->ShowBall(false);
  LocationSounds::PlayActionSound(ActionsTypes::START_DRAG_ITEM);
}

void BagActivity::OnDragStart() {
  if (!IsTouched()) return;
  // This flag is what lets the rail's OnDrag follow the finger.
  isThisObject = true;
  startDrag(this);
  PlayStartDragSound();
}

void BagActivity::OnDragEnd() {
  // Tests and clears the flag in one step, so an end is reported only for a drag that this bag
  // began, and only once.
  if (!std::exchange(isThisObject, false)) return;
  PostEventEndDrag();
  PlayEndDragSound();
}

}  // namespace Location::SportClub
