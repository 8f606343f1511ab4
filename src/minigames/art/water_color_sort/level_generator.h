// Where the levels of the colour sort come from: a few authored ones for a first visit, and then scrambled ones.
// A level lists the flasks from left to right, each as its colour indices from the bottom up.
#pragma once

#include "engine/prelude.h"

namespace Game::DrawClub::WaterColorSort::Scripts {

using Holders = std::vector<std::vector<int>>;

// Whether every holder is empty or full of one colour.
bool IsSolved(const Holders& holders);

class LevelGeneratorBase : public Component {
 public:
  AUTHORED(LevelGeneratorBase, Component);

  virtual Holders GenerateLevel() = 0;
};

// Starts from the colours sorted into their own flasks and pours backwards at random, taking most often from the
// fullest stacks and giving to the emptiest flasks.
class DefaultLevelGenerator : public LevelGeneratorBase {
 public:
  AUTHORED(DefaultLevelGenerator, LevelGeneratorBase, _swapsRange, _targetColors, _extraHoldersCount);

  // A level that still needs sorting: one that comes out sorted is made again.
  Holders GenerateLevel() override;
  static Holders GenerateLevel(int holderCount, int groupCount, int swapCount);

 private:
  IVec2 _swapsRange{25, 80};  // the fewest and the most moves, both possible
  int _targetColors = 4;
  int _extraHoldersCount = 1;  // empty once sorted
};

struct HolderLiquids {
  std::vector<int> Liquids;  // bottom first
  RECORD(Liquids);
};

struct Level {
  std::vector<Scripts::HolderLiquids> HolderLiquids;
  RECORD(HolderLiquids);
};

// Hands out its levels in turn, and says so as it hands out the last.
class TutorialLevelGenerator : public LevelGeneratorBase {
 public:
  AUTHORED(TutorialLevelGenerator, LevelGeneratorBase, _levels);

  Holders GenerateLevel() override;

  Event<> OnAllLevelsProvided;

 private:
  std::vector<Level> _levels;
  int _index = 0;
};

// Puts the scrambled levels in place once the authored ones are used up.
class LevelGeneratorReplacer : public Component {
 public:
  AUTHORED(LevelGeneratorReplacer, Component, _tutorialLevelGenerator, _defaultLevelGenerator, _gameLogic);

 private:
  void OnCreated() override;

  Ref<TutorialLevelGenerator> _tutorialLevelGenerator;
  Ref<DefaultLevelGenerator> _defaultLevelGenerator;
  Ref<class GameLogic> _gameLogic;
};

}  // namespace Game::DrawClub::WaterColorSort::Scripts
