/*
 * Switches loose items between falling freely and being carried. SetCarried makes the switch, and
 * each way in has its way out: Action with BreakAction for a doll, OnDragStart with OnDragEnd for
 * the finger. The subclasses run this common part and add their own, the ball a stay in the basket
 * and the pillows how they sit in her hands.
 */
#include "clubs/sport/items/loose_items.h"

#include "clubs/sport/devices/bodies.h"
#include "engine/physics/physics.h"
#include "hub/items/activity_taker.h"

namespace Location::SportClub {

REGISTER(LooseActivity);
REGISTER(SportBallActivity);
REGISTER(RugbyBallActivity);
REGISTER(PillowCubeActivity);
REGISTER(TrampolinePillowActivity);

constexpr const char* kToysLayer = "Toys";

void LooseActivity::OnCreated() {
  MovableActivity::OnCreated();
  Physics::SetLayersMeet(kToysLayer, Layer(), false);
}

void LooseActivity::SetCarried(bool carried) {
  const Ref<Body> body = Get<Body>();
  body->type = carried ? BodyType::Kinematic : BodyType::Dynamic;
  body->Halt();
  for (const Ref<Collider>& collider : GetNode()->GetAll<Collider>()) {
    // Triggers are left alone, so carrying does not by itself make the item deaf to touch.
    if (!collider->IsTrigger()) collider->SetEnabled(!carried);
  }
}

void LooseActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  SetCarried(true);
  isStandedOnTaker = true;
}

void LooseActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  GetNode()->Activate();            // the games hide a player's own ball
  GetNode()->SetLayer(kToysLayer);  // a doll takes what she holds with her from layer to layer
  SetCarried(false);
  isStandedOnTaker = false;
}

void LooseActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (!isThisObject) return;
  EnableCollider(false);
  SetCarried(true);
}

void LooseActivity::OnDragEnd() {
  if (!isThisObject) return;
  EnableCollider(true);
  // Physics comes back before the base class ends the drag: if a doll gets the item there, the
  // SetCarried(true) of her Action must have the last word.
  SetCarried(false);
  MovableActivity::OnDragEnd();
}

void LooseActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  const Vec3 at = GetNode()->LocalPosition();
  // The limits are in the pen's space, so the parent is put back first. With posXMax at 2, an item
  // let go at a local x of 3 goes to topCenterPosition, by default 2.55 above the pen's origin.
  if (at.x > posXMax || at.x < posXMin || at.y < posYMin) MoveOnLocalPosition(topCenterPosition);
}

void SportBallActivity::Action(Ref<ActivityTaker> taker) {
  LooseActivity::Action(taker);
  if (taker->takerType != TakerType::BASKET_STAND) return;
  Get<SportBallController>()->StartFalling();
  EnableCollider(false);
  isStandedOnTaker = true;
}

void SportBallActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (taker->takerType == TakerType::PERSONAGE) return LooseActivity::BreakAction(taker);
  if (taker->takerType == TakerType::BASKET_STAND) LeaveBasket();
}

void SportBallActivity::LeaveBasket() {
  currentTaker = nullptr;
  GetNode()->SetParent(startParent);
  ResetRotation();
  BackHitPriority();
  BackLayer();
  const auto ball = Get<SportBallController>();
  // The speed of the fall is cleared first, so that the push alone decides where the ball goes.
  ball->ResetVelocity();
  ball->AddForceAtStartPosition(startPosition);
  EnableCollider(true);
  isStandedOnTaker = false;
}

void PillowCubeActivity::Action(Ref<ActivityTaker> taker) {
  LooseActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  ChangeLayer(SortingLayer::OverDefault);
  ChangeSortingOrder(0);
}

void PillowCubeActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker) return;
  LooseActivity::BreakAction(taker);
  BackSortingOrder();
}

void TrampolinePillowActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType != TakerType::PERSONAGE) return;
  LooseActivity::Action(taker);
  CenteredPosition();
}

}  // namespace Location::SportClub
