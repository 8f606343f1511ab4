/*
 * Keeps a rack of balls in a row and feeds returned balls back into it. The taker admits only
 * balls that belong to its rack and leaves their placing to the holder, which shifts neighbours to
 * make room. The machine rolls a ball out first and hands it to that taker when the roll ends.
 */
#include "clubs/sport/bowling/ball_holder.h"

#include "clubs/sport/bowling/bowling_ball.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(BowlingBallHolderController);
REGISTER(BowlingBallHolderTaker);
REGISTER(BallMashineAutomatController);

namespace {

constexpr float kSecondsToMakeRoom = 0.05f, kRollOutSeconds = 0.2f;

}  // namespace

Ref<ItemPosition> BowlingBallHolderController::PositionFor(Ref<Node> item) const {
  const Ref<ItemPosition> own = TryToFindOldPosition(item);
  return own ? own : FindFreePosition();
}

int BowlingBallHolderController::IndexOf(Ref<ItemPosition> slot) const {
  return static_cast<int>(std::ranges::find(listItemsPoses, slot) - listItemsPoses.begin());
}

void BowlingBallHolderController::LineUp(Ref<Activity> item) {
  const Ref<Node> ball = item->GetNode();
  ball->SetParent(itemsHolder);
  // A ball already in the rack counts its own slot as the free one, so it is moved along the row
  // and never fills two slots.
  const Ref<ItemPosition> itemPosFree = PositionFor(ball);
  if (!itemPosFree) return;
  const Ref<ItemPosition> itemPosIn = GetNearestPos(ball);
  const int indexPositionFree = IndexOf(itemPosFree), indexPositionInsert = IndexOf(itemPosIn);
  const int step = indexPositionFree < indexPositionInsert ? 1 : -1;
  // Starts at the free end so that no ball is overwritten before it has moved. With slot 4 free
  // and the ball nearest slot 1, 3 goes to 4, 2 to 3 and 1 to 2, which leaves 1 open.
  for (int slot = indexPositionFree; slot != indexPositionInsert; slot += step)
    Put(listItemsPoses[slot + step]->Item, slot, 0);
  Put(ball, indexPositionInsert, itemPosIn == itemPosFree ? 0 : kSecondsToMakeRoom);
}

void BowlingBallHolderController::Put(Ref<Node> ball, int slot, float delay) {
  listItemsPoses[slot]->Item = ball;
  if (ball) ball->Get<BowlingBallActivity>()->MoveOnTargetPos(listItemsPoses[slot]->GetNode(), delay);
}

void BowlingBallHolderTaker::SetActivity(Ref<Activity> target) {
  if (IsCanUsed(target->GetNode())) Accept(target);
}

void BowlingBallHolderTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  holderController->FreePosition(target->GetNode());
}

void BallMashineAutomatController::MoveBallInMachine(Ref<Activity> ball) {
  LocationSounds::PlayTakerSound(TakerType::BOWLING_BALLS_HOLDER);
  Tween::KillAll(ball->GetNode());
  ball->GetNode()->SetPosition(positionStart->Position());
  Tween::Move(ball->GetNode(), positionToDropSimulation->Position(), kRollOutSeconds).Then(this, [this, ball] {
    ballMashineTaker->SetActivity(ball);
  });
}

}  // namespace Location::SportClub
