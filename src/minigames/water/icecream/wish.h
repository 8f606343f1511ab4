// The ice cream that the customer thinks of, and the cloud that shows it.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/input/finger_events.h"
#include "engine/render/sprite.h"
#include "minigames/water/icecream/ice_cream_data.h"

namespace IceCream {

class IceCreamGenerator : public Component, public IICeCreamDataGeneratorAnnonciator {
 public:
  AUTHORED(IceCreamGenerator, Component, ballVariants, cornVariants, toppingVariants, sprinkleVariants);

  void Initialize(IGameStateAnnonciator& gameStateAnnonciator) {
    gameStateAnnonciator.gameStarted.Add(this, &IceCreamGenerator::GenerateData);
  }
  void GenerateData();

 private:
  std::vector<Part> ballVariants, cornVariants, toppingVariants, sprinkleVariants;
};

// It comes up large for a few seconds and then waits beside the customer. A tap makes it large or small again.
class ClientWishController : public Component, public IClientWishAnnonciator, public ClickListener {
 public:
  AUTHORED(ClientWishController, Component, ballSprites, cornSprite, toppingSprite, sprinkleSprite, sizeToIncrease,
           _animationTime);

  void Initialize(IICeCreamDataGeneratorAnnonciator& iceCreamAnnonciator);
  void Initialization(const IceCreamData& data);
  void ChangeScale();
  void OnClick(const FingerEvent&) override { ChangeScale(); }

 private:
  void OnCreated() override;
  void OnDataGenerated(const IceCreamData& data);

  std::array<Ref<Sprite>, IceCreamData::kBalls> ballSprites;
  Ref<Sprite> cornSprite, toppingSprite, sprinkleSprite;
  float sizeToIncrease = 1, _animationTime = 0.5f;
  bool isLargeMode = false;
  Vec2 startScale, startPosition;
  Tween _animation;
};

}  // namespace IceCream
