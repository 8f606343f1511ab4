// Gives a club's doll the skeleton and the outfit of her configuration.
#pragma once

#include "characters/character_config.h"
#include "characters/skeleton_initializers.h"
#include "characters/skin_controller.h"

namespace Location {

class PersonageSkeletonInitializer : public Component {
 public:
  AUTHORED(PersonageSkeletonInitializer, Component, _skeletonInitializer, _skinInitializer, _skinController);

  void Initialize(const CharacterConfig& characterConfig);

 private:
  Ref<SkeletonAnimationInitializer> _skeletonInitializer;
  Ref<SkinControllerInitializer> _skinInitializer;
  Ref<SkinController> _skinController;
};

}  // namespace Location
