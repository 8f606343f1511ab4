/*
 * Handles how a sticker looks and behaves wherever it is put, and how the scissors make new ones.
 * A sticker's Action sets its parent, sorting, mask and collider by the kind of taker, and
 * BreakAction undoes what has to be undone on leaving. StickersCreator copies a template, flies it
 * to the wall and gives it to the wall's taker, and the scissors hide while a doll has them.
 */
#include "clubs/draw/stickers/stickers.h"

#include "engine/scene/templates.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(StickerController);
REGISTER(StickerActivity);
REGISTER(StickersCreator);
REGISTER(ScissorsActivity);

namespace {

constexpr float kOwnLimitsAfter = 0.2f;  // seconds: the club hands every item its own limits at the start

}  // namespace

void StickerController::OnCreated() {
  AStartTakerInializator::OnCreated();
  // Include also finds a sprite on an inactive node.
  if (!stickerRenderer) stickerRenderer = FindBelow<Sprite>(Inactive::Include);
}

void StickerActivity::OnCreated() {
  MovableActivity::OnCreated();
  if (!spriteRenderer) spriteRenderer = FindBelow<Sprite>(Inactive::Include);
}

void StickerActivity::OnFirstFrame() {
  if (stickerController) stickerController->SetOnTaker();
  MovableActivity::OnFirstFrame();
  Tween::After(this, kOwnLimitsAfter, [this] { TakeOwnLimits(); });
}

void StickerActivity::TakeOwnLimits() {
  limits.max.x = overrideMAXx;
  limits.min.x = overrideMINx;
  limits.max.y = overrideMAXy;
  limits.min.y = overrideMINy;
}

void StickerActivity::OnDragStart() {
  if (!IsTouched()) return;
  MovableActivity::OnDragStart();
  ChangeSortingOrder(0);
}

void StickerActivity::OnDrag() {
  if (isThisObject) MovableActivity::OnDrag();
}

void StickerActivity::OnDragEnd() {
  if (!isThisObject) return;
  // Done before the base class ends the drag, so an order that a taker sets from then on is not
  // overwritten.
  ChangeSortingOrder(kOrderOnWall);
  MovableActivity::OnDragEnd();
}

void StickerActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::POSTER_START_DRAG); }

void StickerActivity::HangOn(Ref<ActivityTaker> wall) {
  // The wall and the basket do not go through the base Action, so the taker is recorded here.
  currentTaker = wall;
  GetNode()->SetParent(wall->InActivityPosition());
  ResetRotation();
}

void StickerActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::PERSONAGE:
      MovableActivity::Action(taker);
      CenteredPosition();
      ChangeSortingOrder(0);
      break;
    case TakerType::BACKET_HOLDER:
      ChangeLayer(SortingLayer::Default);
      ChangeSortingOrder(0);
      SetMaskInteraction(Masking::Outside);
      HangOn(taker);
      break;
    case TakerType::WALL_HOLDER:
      HangOn(taker);
      break;
    case TakerType::MASHINE_FOR_PAPER:
      MovableActivity::Action(taker);
      // A sticker in the machine can no longer be touched while it is being cut.
      EnableCollider(false);
      SetMaskInteraction(Masking::Outside);
      break;
    default:
      // For other takers nothing changes, not even isStandedOnTaker.
      return;
  }
  isStandedOnTaker = true;
}

void StickerActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  // With no taker, the base class has still run and the flag is cleared, but there is no look to
  // restore.
  if (!taker) return;
  switch (taker->takerType) {
    case TakerType::PERSONAGE:
      BackSortingOrder();
      break;
    case TakerType::BACKET_HOLDER:
      BackLayer();
      BackSortingOrder();
      SetMaskInteraction(Masking::None);
      break;
    case TakerType::MASHINE_FOR_PAPER:
      SetMaskInteraction(Masking::None);
      break;
    // Leaving the wall needs nothing more, since hanging there changed neither layer nor mask.
    default:
      break;
  }
}

void StickersCreator::CreateSticker(Vec3 startPosition) {
  if (stickersTemplates.empty()) return;
  stickerActivity = MakeCopyAt(Random::Pick(stickersTemplates), startPosition);
  stickerActivity->ChangeLayer(SortingLayer::OverDefault);
  stickerActivity->ChangeSortingOrder(1);
  const Vec3 target = wallHolder->Get<WallHolderTaker>()->RandomPointInWorldBounds();
  // speedMovement is a time per unit, so a larger value is slower: 4 units at 0.5 take 2 seconds.
  const float seconds = glm::distance(startPosition, target) * speedMovement;
  // Held in a local because the member is replaced by the next sticker cut, perhaps while this one
  // is still flying.
  const Ref<StickerActivity> sticker = stickerActivity;
  const Ref<ActivityTaker> wall = wallHolder;
  // The wall is given the sticker only on arrival. Until then it is not hung anywhere.
  Tween::Move(sticker->GetNode(), target, seconds).Then(sticker, [sticker, wall] { wall->SetActivity(sticker); });
}

void ScissorsActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType != TakerType::PERSONAGE) return;
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  ShowAndEnable(false);
}

void ScissorsActivity::BreakAction(Ref<ActivityTaker> taker) {
  // Unlike a sticker, the scissors ignore a call without a taker altogether, and stay hidden if
  // they were.
  if (!taker) return;
  MovableActivity::BreakAction(taker);
  // Only a doll's Action hid them, so only leaving a doll shows them again.
  if (taker->takerType != TakerType::PERSONAGE) return;
  isStandedOnTaker = false;
  ShowAndEnable(true);
}

}  // namespace Location::DrawClub
