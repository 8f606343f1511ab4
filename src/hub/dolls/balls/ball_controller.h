// A closed toy ball on a club's floor. A tap buys it; it then shakes, bounces and bursts open, once.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/particles/particles.h"
#include "hub/items/activity.h"

namespace Location::CharacterBalls {

class BallController : public Component {
 public:
  AUTHORED(BallController, Component, skeletonAnimation, coll, idleShine, openShine, inShine);

  // Whoever hears onBallTap answers with one of the other two.
  void OnTapAction();
  void OnFailTap() { tapOn = false; }
  void OnSuccessTap();
  void StartJumpAnimation() { skeletonAnimation->Play(jumpBallAnimation, true); }
  void StartOpenAnimation() { skeletonAnimation->Play(openBallAnimation); }

  Event<> onBallTap, ballOpened;

 private:
  static constexpr std::string_view openBallAnimation = "animation", jumpBallAnimation = "idle_moove";

  Routine Open();

  Ref<Skeleton> skeletonAnimation;
  Ref<Collider> coll;
  Ref<Particles> idleShine, openShine, inShine;
  bool opened = false, tapOn = false;
};

// Every tap reaches the ball.
class CharacterBallActivity : public StationaryActivity {
 public:
  AUTHORED(CharacterBallActivity, StationaryActivity, ballController);

  void Action(Ref<ActivityTaker>) override { ballController->OnTapAction(); }

 private:
  Ref<BallController> ballController;
};

// Its node also has the BallController and a ResourceBilling.
class BuyingMasterBall : public Component {
 public:
  AUTHORED(BuyingMasterBall, Component, _pricePanel);

  static constexpr int kPrice = 30;

 private:
  void OnCreated() override;
  void MasterBallController_OnTap();

  Ref<Node> _pricePanel;
};

// Two balls that open together share their sounds.
void PlayBallSound(std::string_view name);

}  // namespace Location::CharacterBalls
