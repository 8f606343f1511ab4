// What an ice cream is made of, and the news that the stand's components pass to one another.
#pragma once

#include "engine/prelude.h"
#include "engine/render/picture.h"

namespace IceCream {

NAMED_ENUM(AssemblyState, CORN_STATE, BALLS_STATE, TOPPING_STATE, SPRINKLE_STATE, FINISH_STATE);
NAMED_ENUM(AssemblyPart, CORN, BALL1, BALL2, BALL3, BALL4, TOPPING, SPRINKLE);

// One thing to choose: a cone, a flavour, a syrup, a sprinkle.
class AssemblyPartData : public DataAsset {
 public:
  AUTHORED(AssemblyPartData, DataAsset, stateType, partType, id, sprite);

  AssemblyState stateType{};
  AssemblyPart partType{};
  int id = 0;  // from 1 within its kind
  Asset<Picture> sprite;
};

using Part = Asset<AssemblyPartData>;

// A part that has not been chosen is empty, and matches nothing.
struct IceCreamData {
  static constexpr size_t kBalls = 3;

  void SetData(const Part& data);  // a cone, topping or sprinkle, by its kind
  void SetBallsData(const Part& data, size_t index);
  // How many of the six parts are the same, the balls by their places.
  int Compare(const IceCreamData& rightSide) const;

  std::array<Part, kBalls> ballData;
  Part cornData, toppingData, sprinklelData;
};

struct IICeCreamDataGeneratorAnnonciator {
  virtual ~IICeCreamDataGeneratorAnnonciator() = default;
  Event<const IceCreamData&> dataGenerated;
};

struct IAssemblyAnnonciator {
  virtual ~IAssemblyAnnonciator() = default;
  Event<AssemblyState> stateChanged;
};

struct IStandAnnonciator {
  virtual ~IStandAnnonciator() = default;
  Event<AssemblyState> partStanded;  // a stage's slots are full, for the first time
  Event<const IceCreamData&> userDataChanged;
};

// An effect that is not started again while it sounds.
void PlayOnce(std::string_view sound);

}  // namespace IceCream

struct IGameStateAnnonciator {
  virtual ~IGameStateAnnonciator() = default;
  Event<> gameStarted, gameFinished;
};

struct IClientWishAnnonciator {
  virtual ~IClientWishAnnonciator() = default;
  Event<> largeModeOn, largeModeOff;
};
