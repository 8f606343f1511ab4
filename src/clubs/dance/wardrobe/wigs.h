// The wig stands of the dressing room. Each shows one of the hair styles that the player's dolls can wear, no two
// alike; a wig dropped on one of her own dolls restyles her hair, and the stand shows another.
#pragma once

#include "engine/render/sprite.h"
#include "hub/items/movable_activity.h"
#include "hub/items/outfit_variants.h"

namespace Location::DanceClub {

class WigController : public Component {
 public:
  AUTHORED(WigController, Component, spriteRenderer);

  void SetNewWig(OutfitVariant variant);
  // Asks for a new wig.
  void PostEvent() { needSetWig(this); }
  const OutfitVariant& GetOutfitVariant() const { return outfitVariant; }

  Event<Ref<WigController>> needSetWig;

 private:
  Ref<Sprite> spriteRenderer;
  OutfitVariant outfitVariant;
};

// Deals the wigs out so that each comes round once before any comes again.
class WigsController : public Component {
 public:
  AUTHORED(WigsController, Component, OutfitWigData, wigControllers);

  void SetWigData(Ref<WigController> stand);

 private:
  void OnFirstFrame() override;
  bool IsUsed(const OutfitVariant& variant) const { return IsListed(usedWigsList, variant.skinName); }

  std::vector<OutfitVariant> OutfitWigData;
  std::vector<Ref<WigController>> wigControllers;
  std::vector<std::string> usedWigsList;
};

class WigActivity : public MovableActivity {
 public:
  AUTHORED(WigActivity, MovableActivity, wigController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  const OutfitVariant& Wig() const { return wigController->GetOutfitVariant(); }

 private:
  void OnCreated() override;

  Ref<WigController> wigController;
  bool _waitingForHome = false;
};

}  // namespace Location::DanceClub
