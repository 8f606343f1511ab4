// Scatters character balls over a club at each visit, once the water club's tutorial is over. The less there is left
// to win, the fewer spots can have one.
#pragma once

#include "engine/prelude.h"

namespace Location::CharacterBalls {

class CharacterBallsGenerator : public Component {
 public:
  AUTHORED(CharacterBallsGenerator, Component, maxPyedAndFreeContentPercent, percentGenerationBallInPosition,
           ballsPrefabs, positionsHolder);

  void Initialization(Vec3 ballScale);

 private:
  void GenerateBalls(Vec3 ballScale);
  void GenerateBall(Ref<Node> position, Vec3 ballScale);

  int maxPyedAndFreeContentPercent = 100;  // no balls once the player owns this share of the club's content
  int percentGenerationBallInPosition = 50;
  std::vector<Ref<Node>> ballsPrefabs;
  Ref<Node> positionsHolder;  // its children are the spots; optional
};

}  // namespace Location::CharacterBalls
