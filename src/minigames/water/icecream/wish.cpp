/*
 * Draws a random recipe when the game starts and shows it in the customer's cloud, the two being
 * joined by the dataGenerated event. The cloud begins at zero scale with its collider off; new
 * data fills its sprites, enlarges it, and after three seconds shrinks it and turns the collider
 * on. Timed changes and taps share ChangeScale, so one flag tells which way the cloud goes next.
 */
#include "minigames/water/icecream/wish.h"

#include "engine/physics/collider.h"

namespace IceCream {
namespace {

constexpr float kFirstLookSeconds = 3;
const Vec2 kLargePosition(0, -1);

}  // namespace

REGISTER(IceCreamGenerator);
REGISTER(ClientWishController);

void IceCreamGenerator::GenerateData() {
  IceCreamData newData;
  // Each ball is drawn on its own, so the same flavour may come up more than once.
  for (Part& ball : newData.ballData) ball = Random::Pick(ballVariants);
  for (const auto* variants : {&cornVariants, &toppingVariants, &sprinkleVariants})
    newData.SetData(Random::Pick(*variants));
  dataGenerated(newData);
}

void ClientWishController::OnCreated() {
  // Both must be read before the scale is zeroed, since small mode returns to them.
  startScale = GetNode()->LocalScale();
  startPosition = GetNode()->Position();
  GetNode()->SetLocalScale(0);
  Get<Collider>()->SetEnabled(false);
}

void ClientWishController::Initialize(IICeCreamDataGeneratorAnnonciator& iceCreamAnnonciator) {
  iceCreamAnnonciator.dataGenerated.Add(this, &ClientWishController::OnDataGenerated);
}

void ClientWishController::Initialization(const IceCreamData& data) {
  for (size_t i = 0; i < ballSprites.size(); ++i) ballSprites[i]->picture = data.ballData[i]->sprite;
  cornSprite->picture = data.cornData->sprite;
  toppingSprite->picture = data.toppingData->sprite;
  sprinkleSprite->picture = data.sprinklelData->sprite;
}

void ClientWishController::OnDataGenerated(const IceCreamData& data) {
  Initialization(data);
  ChangeScale();
  Tween::After(this, kFirstLookSeconds, [this] {
    ChangeScale();
    Get<Collider>()->SetEnabled(true);
  });
}

void ClientWishController::ChangeScale() {
  // A call during a running tween is dropped, not queued, so the flag matches where the cloud is
  // heading. kFirstLookSeconds must therefore outlast _animationTime, or the first shrinking is
  // lost.
  if (_animation.IsActive()) return;
  isLargeMode = !isLargeMode;
  PlayOnce(isLargeMode ? "SFX_ice_cream_cloud_whoosh_in" : "SFX_ice_cream_cloud_whoosh_out");
  _animation =
      Sequence(this)
          .Append(Tween::Scale(GetNode(), WithZ(isLargeMode ? Vec2(sizeToIncrease) : startScale), _animationTime))
          .Join(Tween::Move(GetNode(), isLargeMode ? kLargePosition : startPosition, _animationTime))
          .Then(this, [this] { isLargeMode ? largeModeOn() : largeModeOff(); });
}

}  // namespace IceCream
