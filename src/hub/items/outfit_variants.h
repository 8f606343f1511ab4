// The mannequin that shows a whole outfit. Dropped on one of the player's own dolls it dresses her in what it showed,
// and is back at its spot with the next outfit at once.
#pragma once

#include "engine/render/sprite.h"
#include "hub/items/movable_activity.h"
#include "model/slot.h"

namespace Location {

struct OutfitVariant {
  RECORD(itemType, skinName, sprite);

  ItemType itemType{};
  std::string skinName;
  Asset<Picture> sprite;
};

struct MannequinSkinItem {
  RECORD(type, sprite);

  ItemType type{};
  Ref<Sprite> sprite;
};

// Hands out the pieces that the player has, in the catalogue's order, so that outfits differ. One serves a scene.
class OutfitVariantGetter : public Component {
 public:
  AUTHORED(OutfitVariantGetter, Component);

  static Ref<OutfitVariantGetter> Instance();
  std::optional<OutfitVariant> GetRandomOutfit(ItemType type);

 private:
  std::map<ItemType, std::vector<std::string>> _variants;  // those handed out in this round
};

class OutfitVariantController : public Component {
 public:
  AUTHORED(OutfitVariantController, Component, _mannequinSkinItems);

  void ResetVariantOnMannequin();
  void GenerateRandomOutfit();
  void SetVariantOnMannequin();
  // What is shown now becomes what the next doll gets.
  void GetRandomOutfitsForAvatar() { _outfitsItemsForAvatar = _generatedOutfitsItems; }
  const std::vector<OutfitVariant>& GetVariantForPersonage() const { return _outfitsItemsForAvatar; }

 private:
  void OnFirstFrame() override { ResetVariantOnMannequin(); }

  std::vector<MannequinSkinItem> _mannequinSkinItems;
  std::vector<OutfitVariant> _generatedOutfitsItems, _outfitsItemsForAvatar;
};

class OutfitVariantActivity : public MovableActivity {
 public:
  AUTHORED(OutfitVariantActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;
};

}  // namespace Location
