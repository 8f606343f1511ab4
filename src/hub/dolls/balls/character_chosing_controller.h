// The wheel over an opened ball. It flicks through the kinds of reward, stops on one, and gives the first piece of that
// kind that is still locked, or else of any other.
#pragma once

#include "engine/render/sprite.h"
#include "hub/dolls/balls/ball_controller.h"
#include "model/character.h"

namespace Location::CharacterBalls {

NAMED_ENUM(RewardType, DOLL, DRESS, EARRINGS, SHOES, GLASSES, BEADS);

struct RewardTypeData {
  RECORD(type, img);

  RewardType type{};
  Asset<Picture> img;
};

class CharacterChosingController : public Component {
 public:
  AUTHORED(CharacterChosingController, Component, ballController, skeletonBall, finalShine, targetRewardPreview,
           targetRewardImage, rewardDatas, randomCycles);

  void CheckAuthoring() override;

  // A wardrobe button's template, the node to put its item under, and the item's local scale and position.
  static inline Event<Ref<Node>, Ref<Node>, Vec3, Vec3> OnThingGenerated;
  static inline Event<Character, Vec3> OnCharacterGenerated;

 private:
  void OnCreated() override { ballController->ballOpened.Add(this, &CharacterChosingController::OnBallOpened); }
  void OnBallOpened();
  Routine RandomizeReward();
  void OnContentGeneration(Ref<Node> content);

  Ref<BallController> ballController;
  Ref<Node> skeletonBall;
  Ref<Particles> finalShine;
  Ref<Sprite> targetRewardPreview;
  Ref<Node> targetRewardImage;  // the glow behind it
  std::vector<RewardTypeData> rewardDatas;
  int randomCycles = 5;
};

}  // namespace Location::CharacterBalls
