// Scatters character balls over a club at each visit, once the water club's tutorial is over. The less there is left
// to win, the fewer spots can have one.
#pragma once

#include "engine/prelude.h"
#include "hub/location/play_areas.h"

namespace Location::CharacterBalls {

class CharacterBallsGenerator : public Component, public IPlayGround {
 public:
  AUTHORED(CharacterBallsGenerator, Component, maxPyedAndFreeContentPercent, percentGenerationBallInPosition,
           ballsPrefabs, positionsHolder);

  void Initialization(Vec3 ballScale);
  // Dolls stand clear of the spots, where a ball would be hidden.
  void KeepFloor(PlayAreas& areas) const override;

 private:
  void GenerateBalls(Vec3 ballScale);
  void GenerateBall(Ref<Node> position, Vec3 ballScale);

  int maxPyedAndFreeContentPercent = 100;  // no balls once the player owns this share of the club's content
  int percentGenerationBallInPosition = 50;
  std::vector<Ref<Node>> ballsPrefabs;
  Ref<Node> positionsHolder;  // its children are the spots; optional
};

}  // namespace Location::CharacterBalls
