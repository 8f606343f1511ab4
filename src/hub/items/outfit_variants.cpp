/*
 * Lets a mannequin dress the avatar and then show a new outfit. OutfitVariantGetter hands out
 * owned pieces without repeats until a type is used up, and OutfitVariantController collects one
 * for each mannequin entry that can be filled and puts their pictures on the sprites. Dropped on a
 * doll, the item breaks off at once and generates the next outfit, while OutfitActivityState
 * equips the pieces that the controller offers for the doll. Dolls other than the avatar are not
 * dressed.
 */
#include "hub/items/outfit_variants.h"

#include "gameflow/content_items/content_item.h"
#include "gameflow/content_items/purchased_items_getter.h"
#include "hub/dolls/wardrobe/skin_item_button.h"
#include "hub/items/states/state_factories.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

class OutfitActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    if (!Doll().IsAvatar()) return;
    // Asked once and kept, because the answer is needed again after WishLater has run.
    const bool wished = IsWished(item);
    if (wished) {
      Doll().AddResources();
      WishLater();
    } else {
      Wishes().StopResetWish();
    }
    Dress(*item->Get<OutfitVariantController>());
    // The clothes change in any case; a doll that is walking or on a place just keeps her present
    // animation and gets no new walk.
    if (Movement().isMoving || Doll().IsOnTaker()) return;
    wished ? OnceThenIdle(ActionsTypes::HAPPY, Random::Int(0, 3)) : Idle();
    WalkAfter(3, 7);
  }

  void Dress(OutfitVariantController& mannequin) const {
    SkinController& skin = *Doll().SkinsController();
    for (const OutfitVariant& piece : mannequin.GetVariantForPersonage()) skin.Equip(piece.skinName, piece.itemType);
    skin.SetStanding(StandingPose::ThreeQuarters);
    skin.SaveSkin();
    if (Movement().Direction() == 1) skin.Flip();
    // Called after the loop has equipped the current pieces. OutfitVariantActivity's BreakAction
    // does not make this call itself, so it has to happen here.
    mannequin.GetRandomOutfitsForAvatar();
  }
};

class OutfitBreakActivityState : public AActivityState {
  void Play(Ref<MovableActivity>) override { CancelTimer(); }
};

ITEM_STATES(OutfitActivityState, OutfitBreakActivityState, OUTFIT);

}  // namespace

REGISTER(OutfitVariantGetter);
REGISTER(OutfitVariantController);
REGISTER(OutfitVariantActivity);

Ref<OutfitVariantGetter> OutfitVariantGetter::Instance() {
  const auto found = World::Find<OutfitVariantGetter>();
  // The hand-out lists are reached through this one instance, so mannequins share them and do not
  // offer the same piece until a type starts over.
  return found ? found : Node::Create("OutfitVariantGetter")->Add<OutfitVariantGetter>();
}

std::optional<OutfitVariant> OutfitVariantGetter::GetRandomOutfit(ItemType type) {
  const std::vector<Ref<Node>> owned = Common::PurchasedItemsGetter::GetPurchasedOrFreeContentList(type);
  Common::PurchasedItemsGetter::ClearData();
  std::vector<std::string>& handed_out = _variants[type];
  // With three owned pieces the fourth call finds three names listed, clears them and starts over.
  // The comparison also covers an owned list that has become shorter; with nothing owned the loop
  // is skipped and the result is nullopt.
  if (handed_out.size() >= owned.size()) handed_out.clear();
  for (const Ref<Node>& piece : owned) {
    const auto button = piece->Get<SkinItemButton>();
    if (IsListed(handed_out, button->Skin())) continue;
    handed_out.push_back(button->Skin());
    return OutfitVariant{button->ItemType(), button->Skin(), piece->Get<Common::ContentItem>()->MainImage()};
  }
  return std::nullopt;
}

void OutfitVariantController::ResetVariantOnMannequin() {
  GenerateRandomOutfit();
  SetVariantOnMannequin();
  GetRandomOutfitsForAvatar();
}

void OutfitVariantController::GenerateRandomOutfit() {
  _generatedOutfitsItems.clear();
  for (const MannequinSkinItem& entry : _mannequinSkinItems) {
    if (const auto piece = OutfitVariantGetter::Instance()->GetRandomOutfit(entry.type)) {
      _generatedOutfitsItems.push_back(*piece);
    }
  }
}

void OutfitVariantController::SetVariantOnMannequin() {
  for (const MannequinSkinItem& entry : _mannequinSkinItems) {
    // Matched by type and not by index, because GenerateRandomOutfit skips entries for which no
    // piece was found. Such an entry keeps the picture it has.
    const auto piece = std::ranges::find(_generatedOutfitsItems, entry.type, &OutfitVariant::itemType);
    if (piece != _generatedOutfitsItems.end()) entry.sprite->picture = piece->sprite;
  }
}

void OutfitVariantActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  // The mannequin does not stay in her hand. Passing the doll's place on makes BreakAction take
  // the branch that generates a new outfit.
  BreakAction(taker);
  LocationSounds::PlayActivitySound(ActivityType::OUTFIT);
}

void OutfitVariantActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  // TryToSetTaker set this before the drop; left true, it would mark the mannequin as standing on
  // a place after it has gone home.
  isStandedOnTaker = false;
  // Leaving any other place, or a null one, keeps the outfit that is on show.
  if (!taker || taker->takerType != TakerType::PERSONAGE) return;
  GetNode()->SetPosition(startPosition);
  Get<OutfitVariantController>()->GenerateRandomOutfit();
  Get<OutfitVariantController>()->SetVariantOnMannequin();
}

void OutfitVariantActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::CLOTH_START_DRAG); }

}  // namespace Location
