/*
 * Lets the spoon pick up and set down a ball by growing and shrinking one of its own ball nodes.
 * memoriedBallIndex holds the tub's index while a ball is carried and -1 otherwise, and it decides
 * which touches count. The spoon's collider is off during both animations.
 */
#include "minigames/water/icecream/scoop.h"

#include "engine/animation/tween/tween.h"
#include "engine/render/sprite.h"

namespace IceCream {
namespace {

const Vec2 kAboveTub(0, 1.5f);

}  // namespace

REGISTER(SpoonController);
REGISTER(IceCreamHolderController);
REGISTER(IceCreamHolderCollisionChecker);
REGISTER(SpoonDragController);

void SpoonController::OnIceCreamHolderCollisionAction(Ref<Node> iceHolder, int iceCreamIndex) {
  if (IceCreamTaken()) return;
  // Set before the routine starts, so IceCreamTaken is true at once and another tub touched during
  // the move is refused.
  memoriedBallIndex = iceCreamIndex;
  StartRoutine(IncreaseBall(iceHolder->Position()));
}

void SpoonController::OnStandCollisionAction() {
  // A disabled collider means that a ball is still growing or shrinking, so the call is dropped
  // instead of starting a second tween on it.
  if (IceCreamTaken() && Get<Collider>()->IsEnabled()) StartRoutine(ShrinkBall());
}

Routine SpoonController::IncreaseBall(Vec2 tub) {
  EnableCollider(false);
  co_await Tween::Move(GetNode(), tub + kAboveTub, ballToCenterMovementSpeed);
  co_await Tween::Scale(balls.at(memoriedBallIndex), 1, ballIncreaseSpeed);
  EnableCollider(true);
}

Routine SpoonController::ShrinkBall() {
  EnableCollider(false);
  co_await Tween::Scale(balls.at(memoriedBallIndex), 0, ballIncreaseSpeed);
  EnableCollider(true);
  memoriedBallIndex = -1;
}

Asset<Picture> SpoonController::GetIceCreamSprite() const {
  const Ref<Sprite> sprite = IceCreamTaken() ? balls.at(memoriedBallIndex)->Get<Sprite>() : nullptr;
  return sprite ? sprite->picture : nullptr;
}

void IceCreamHolderCollisionChecker::OnTriggerEnter(Ref<Collider> other) {
  if (const Ref<SpoonController> spoon = other->Get<SpoonController>())
    spoon->OnIceCreamHolderCollisionAction(GetNode(), iceCreamHolderController->Index());
}

}  // namespace IceCream
