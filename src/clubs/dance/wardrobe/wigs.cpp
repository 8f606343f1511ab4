/*
 * Deals hair styles to the stands and puts one on a doll when its wig is dropped on her. A stand
 * asks through needSetWig, WigsController answers with a style not yet used, and the doll's state
 * reads that style back through the wig. After a drop the wig hides and asks for its next style
 * only once it is home, so the style being put on is not replaced too soon.
 */
#include "clubs/dance/wardrobe/wigs.h"

#include "characters/skin_controller.h"
#include "hub/items/activity_taker.h"
#include "hub/items/states/state_factories.h"

namespace Location::DanceClub {

REGISTER(WigController);
REGISTER(WigsController);
REGISTER(WigActivity);

namespace {

// Only the player's own dolls change their hair; the restyle lasts for the visit.
class WigActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    const auto wig = item->Get<WigActivity>();
    if (!wig || !Doll().IsAvatar()) return;
    SkinController& skin = *Doll().SkinsController();
    skin.Equip(wig->Wig().skinName, ItemType::Hair);
    skin.SetStanding(StandingPose::ThreeQuarters);
    if (Movement().Direction() == 1) skin.Flip();
    // A doll on the move keeps walking in her new hair; one who stands goes idle and is given a
    // later walk.
    if (Movement().isMoving) return;
    Idle();
    WalkAfter(3, 7);
  }
};

class WigBreakActivityState : public AActivityState {
  void Play(Ref<MovableActivity>) override { CancelTimer(); }
};

ITEM_STATES(WigActivityState, WigBreakActivityState, WIG);

}  // namespace

void WigController::SetNewWig(OutfitVariant variant) {
  outfitVariant = std::move(variant);
  spriteRenderer->picture = outfitVariant.sprite;
}

void WigsController::OnFirstFrame() {
  // A stand must have its listener before it asks, or its first request would reach no one.
  for (const Ref<WigController>& stand : wigControllers) stand->needSetWig.Add(this, &WigsController::SetWigData);
  for (const Ref<WigController>& stand : wigControllers) stand->PostEvent();
}

void WigsController::SetWigData(Ref<WigController> stand) {
  if (OutfitWigData.empty()) return;
  // Also keeps the loop below from running for ever, since at least one style is free after it.
  // With three styles all used, the fourth request clears the list and may draw any of the three.
  if (std::ranges::all_of(OutfitWigData, [this](const OutfitVariant& wig) { return IsUsed(wig); }))
    usedWigsList.clear();
  for (;;) {
    const OutfitVariant& wig = OutfitWigData[Random::Int(0, static_cast<int>(OutfitWigData.size()))];
    // Use is counted by skinName, so two entries with the same name are dealt as one.
    if (IsUsed(wig)) continue;
    usedWigsList.push_back(wig.skinName);
    return stand->SetNewWig(wig);
  }
}

void WigActivity::OnCreated() {
  MovableActivity::OnCreated();
  onStartPosition.Add(this, [this] {
    // A wig that comes home without having been on a doll keeps its style and asks for nothing.
    if (!std::exchange(_waitingForHome, false)) return;
    wigController->PostEvent();
    ShowImages(GetNode(), true);
  });
}

void WigActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  ShowImages(GetNode(), false);
  // Raised before BreakAction, so that the mark is already set whenever the return home is
  // announced.
  _waitingForHome = true;
  BreakAction(taker);
}

void WigActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  if (taker && taker->takerType == TakerType::PERSONAGE) isStandedOnTaker = false;
}

}  // namespace Location::DanceClub
