/*
 * Turns a wardrobe button's template into an item that can be dragged about a club. MakeOutfitItem
 * copies the item template, fits the picture and, for a piece neither free nor bought, hands it to
 * the purchase controller, which pins the item until TryToBuy releases it. Set down on a shelf or
 * mannequin, the item takes that place as its start. Given to a doll, it hides and waits a frame
 * before it is destroyed, because the doll's activity state still reads the skin from it.
 */
#include "hub/dolls/outfits/outfit_item.h"

#include "engine/render/text/world_text.h"
#include "gameflow/content_items/content_item.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "hub/dolls/wardrobe/skin_item_button.h"
#include "hub/items/states/state_factories.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

constexpr float kLongestSide = 1.7f;   // of its picture, in units
constexpr float kShadowWidth = 0.85f;  // of the picture's
constexpr float kShadowRise = 0.04f;   // the ellipse's middle, above the picture's lowest point
constexpr float kOnMannequin = 0.9f, kOnShelf = 0.7f;
constexpr int kOrderOnMannequin = 4;  // over the mannequin, among what is drawn over the floor
constexpr float kRefusalDegrees = 12, kRefusalSeconds = 0.4f;

class ShopOutfitActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    if (IsWished(item)) Doll().AddResources();
    WishOff();
    const auto outfit = item->Get<OutfitShopController>();
    const Ref<SkinController>& skin = Doll().SkinsController();
    // The doll is dressed in the three-quarters variant, whichever pose the item's own skin name
    // is for.
    skin->Equip(outfit->GetTargetStandingSkin(StandingPose::ThreeQuarters), outfit->ItemType());
    skin->ApplySkin();
    skin->SaveSkin();
    // A doll who is already moving keeps her movement; only one who stands is put to idle and
    // given a walk.
    if (Movement().isMoving) return;
    Idle();
    WalkAfter(3, 7);
  }
};

class ShopOutfitBreakActionState : public AActivityState {
  void Play(Ref<MovableActivity>) override { CancelTimer(); }
};

// One pair of states serves both activity types that ItemShelfTypes can give an item.
ITEM_STATES(ShopOutfitActivityState, ShopOutfitBreakActionState, SHOP_OUTFIT, SHOP_ACCESSORY);

}  // namespace

REGISTER(OutfitShopController);
REGISTER(OutfitShopItemActivity);
REGISTER(OutfitShopPurchaseController);
REGISTER(OutfitShopItemStaticActivity);

void OutfitShopController::Initialize(::ItemType kind, std::string skin, Asset<Picture> sprite) {
  itemType = kind;
  skinName = std::move(skin);
  const Rect bounds = sprite->Bounds();
  const float scale = kLongestSide / std::max(bounds.Width(), bounds.Height());
  // The sprite is given away here, so its bounds had to be read first.
  spriteRenderer->picture = std::move(sprite);
  spriteRenderer->GetNode()->SetLocalScale(scale);
  spriteRenderer->GetNode()->SetLocalPosition(-bounds.Center() * scale);
  if (!shadow) return;
  const Rect own = shadow->picture->Bounds();
  shadow->GetNode()->SetLocalScale(Vec3(kShadowWidth * bounds.Width() * scale / own.Width(), 1, 1));
  shadow->GetNode()->SetLocalPosition(Vec3(0, -bounds.Height() * scale / 2 + kShadowRise, 0));
}

void OutfitShopController::ShowShadow(bool shown) {
  if (shadow) shadow->SetEnabled(shown);
}

// The pose is a part of the skin's name, so the other pose's variant is found by swapping that
// part. The stored name stays as it was.
std::string OutfitShopController::GetTargetStandingSkin(StandingPose standingPose) const {
  using CharacterSkinExtensions::FRONT, CharacterSkinExtensions::THREE_QUARTERS;
  return standingPose == StandingPose::Front ? Replaced(skinName, THREE_QUARTERS, FRONT)
                                             : Replaced(skinName, FRONT, THREE_QUARTERS);
}

void OutfitShopItemActivity::OnCreated() {
  MovableActivity::OnCreated();
  // Noted before a mannequin can change it, so that Action can give it back on a shelf.
  if (sortingGroup) _shelfOrder = sortingGroup->order;
}

void OutfitShopItemActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  if (taker->takerType == TakerType::PERSONAGE) {
    // The doll's branch ends here, so she never becomes the item's start place.
    StartRoutine(UseUp(taker));
    return;
  }
  // A tween still running on the node could go on changing it after the scale and position are
  // settled below.
  Tween::KillAll(GetNode());
  Get<OutfitShopController>()->ShowShadow(false);
  const bool on_mannequin = taker->takerType == TakerType::SHOP_MANNEQUIN;
  GetNode()->SetLocalScale(on_mannequin ? kOnMannequin : kOnShelf);
  ChangeSortingOrder(on_mannequin ? kOrderOnMannequin : _shelfOrder);
  if (on_mannequin) ChangeLayer(SortingLayer::OverDefault);
  startTaker = taker;
  startParent = taker->InActivityPosition();
  startPosition = GetNode()->Position();
}

// Not before she has put it on, which comes after this action.
Routine OutfitShopItemActivity::UseUp(Ref<ActivityTaker> doll) {
  // Hidden at once but kept alive, since the doll's state has yet to read the skin.
  ShowAndEnable(false);
  LocationSounds::PlayActivitySound(ActivityType::SHOP_OUTFIT);
  co_await EndOfFrame();
  // The taker may have changed during the wait, so the doll is told to break off only if she still
  // has the item.
  if (currentTaker == doll) doll->BreakOff(this);
  GetNode()->Destroy();
}

void OutfitShopItemActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  Get<OutfitShopController>()->ShowShadow(true);
}

void OutfitShopItemActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::CLOTH_START_DRAG); }

void OutfitShopPurchaseController::Initialize(Ref<Common::ContentItem> contentItem) {
  // Must be set before ShowPrice, which shows the tag only while there is a content item.
  contentItemController = contentItem;
  priceText->SetText(std::to_string(contentItem->Get<GameResources::ResourceBilling>()->Price()));
  Get<MovableActivity>()->IsCanMove = false;
  ShowPrice(true);
}

// Call it only while contentItemController is set. A refusal shakes the tag and leaves the item
// pinned, with nothing spent. Of two items of one piece priced 30, the first tap takes 30 and
// marks the piece bought; a tap on the second takes nothing and just releases it.
void OutfitShopPurchaseController::TryToBuy() {
  // Another of the same piece may have been bought meanwhile.
  if (!contentItemController->IsItemBought()) {
    const auto billing = contentItemController->Get<GameResources::ResourceBilling>();
    if (!billing->IsCanConsume()) {
      Tween::PunchRotation(pricePanel, {0, 0, kRefusalDegrees}, kRefusalSeconds);
      return;
    }
    GameResources::ResourceSystem::GetResource(billing->ResourceType())->Add(-billing->Price());
    GameResources::ResourceViewInteractive::Consume(billing->Price(), billing->ResourceType(), GetNode()->Position());
    contentItemController->SetBoughtState();
  }
  // Reached by a new purchase and by a piece already owned alike. From here on ShowPrice keeps the
  // tag hidden, even when asked to show it.
  contentItemController = nullptr;
  Get<MovableActivity>()->IsCanMove = true;
  ShowPrice(false);
}

Ref<OutfitShopItemActivity> MakeOutfitItem(Ref<Node> piece, Ref<Node> holder,
                                           Ref<ILocationPositionsLimitter> limitter) {
  const auto button = piece->Get<SkinItemButton>();
  const auto content = piece->Get<Common::ContentItem>();
  const auto item = MakeCopy(FindTemplate<OutfitShopItemActivity>("hub/dolls/outfit_item"), holder);
  item->Get<OutfitShopController>()->Initialize(button->ItemType(), button->Skin(), content->MainImage());
  // A free or owned piece skips this, so it holds no content item and is not pinned.
  if (!content->IsItemFree() && !content->IsItemBought())
    item->Get<OutfitShopPurchaseController>()->Initialize(content);
  item->activityType = ItemShelfTypes::Of(button->ItemType());
  item->InitilizeLimitPositions(limitter);
  return item;
}

}  // namespace Location::WaterClub
