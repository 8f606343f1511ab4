/*
 * Runs a ball from tap to opening. OnTapAction raises onBallTap; BuyingMasterBall hears it, checks
 * the price and answers with OnFailTap, which lets the next tap in, or with OnSuccessTap, which
 * starts Open. That routine raises ballOpened after 4.7 seconds of waits (0.7 + 0.2 + 1.8 + 2) and
 * spends two more on the shine.
 */
#include "hub/dolls/balls/ball_controller.h"

#include "engine/physics/physics.h"
#include "gameflow/currencies/resource_billing.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "media/audio/audio_controller.h"

namespace Location::CharacterBalls {

REGISTER(BallController);
REGISTER(CharacterBallActivity);
REGISTER(BuyingMasterBall);

constexpr float kPriceLingersSeconds = 1;

void PlayBallSound(std::string_view name) { AudioController::Play(name).AllowDuplicate(false).Start(); }

void BallController::OnTapAction() {
  // The flag is set before the event goes out, because the answer may come during the call and
  // clear it again. After a purchase it stays set, so later taps raise nothing.
  if (!std::exchange(tapOn, true)) onBallTap();
}

void BallController::OnSuccessTap() {
  if (std::exchange(opened, true)) return;
  coll->SetEnabled(false);
  StartRoutine(Open());
}

// The waits follow the opening animation.
Routine BallController::Open() {
  StartJumpAnimation();
  idleShine->Stop();
  PlayBallSound("SFX_ZUM_kerfa_shake");
  co_await Seconds(0.7f);
  StartOpenAnimation();
  co_await Seconds(0.2f);
  PlayBallSound("SFX_ZUM_kerfa_bounce");
  co_await Seconds(1.8f);
  PlayBallSound("SFX_ZUM_kerfa_opening");
  co_await Seconds(2);
  openShine->Play();
  ballOpened();
  co_await Seconds(1);
  inShine->Play();
  co_await Seconds(1);
  inShine->Stop();
}

void BuyingMasterBall::OnCreated() {
  Get<ResourceBilling>()->SetPrice(kPrice);
  Get<BallController>()->onBallTap.Add(this, &BuyingMasterBall::MasterBallController_OnTap);
}

void BuyingMasterBall::MasterBallController_OnTap() {
  const Ref<ResourceBilling> billing = Get<ResourceBilling>();
  // Leaves before Buy, so a tap without enough money costs nothing and can be repeated.
  if (!billing->IsCanConsume()) return Get<BallController>()->OnFailTap();
  billing->Buy();
  ResourceViewInteractive::Consume(billing->Price(), billing->ResourceType(), GetNode()->Position());
  Tween::After(_pricePanel, kPriceLingersSeconds, &Node::Deactivate);
  Get<BallController>()->OnSuccessTap();
}

}  // namespace Location::CharacterBalls
