// A closed ball on the carousel. A tap opens it, and it holds one of the club's pieces, but never a hat.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/render/particles/particles.h"
#include "hub/dolls/outfits/outfit_item.h"

namespace Location::WaterClub {

class ShopBallController : public Component {
 public:
  AUTHORED(ShopBallController, Component, anim, itemsHolder, shineParticle);

  void Initialize(Ref<ILocationPositionsLimitter> limitter) { locationPositionsLimitter = limitter; }
  void Open();
  bool IsOpened() const { return isOpened; }
  // An open ball leaves all touches to its piece.
  void ComeToMiddle();
  // Only for a piece that is still in it, and not yet paid for.
  void ShowPrice(bool show);
  void ShowParticle(bool show) { show ? shineParticle->Play() : shineParticle->Stop(); }
  // Its piece has been picked up.
  void OnContentItemMoved() { ShowParticle(false); }

 private:
  void SetRandomItem();

  Ref<ClipPlayer> anim;
  Ref<Node> itemsHolder;
  Ref<Particles> shineParticle;
  Ref<MovableActivity> movableActivityComponent;                     // the piece that came out
  Ref<OutfitShopPurchaseController> targetOutfitPurchaseController;  // its price, if it has one
  Ref<ILocationPositionsLimitter> locationPositionsLimitter;
  bool isOpened = false;
};

class ShopBallActivity : public StationaryActivity {
 public:
  AUTHORED(ShopBallActivity, StationaryActivity);

  bool IsCanUsed() override { return !Get<ShopBallController>()->IsOpened(); }
  void Action(Ref<ActivityTaker>) override { Get<ShopBallController>()->Open(); }
};

}  // namespace Location::WaterClub
