// The order of work (cone, balls, syrup, sprinkles) and what may be touched meanwhile.
#pragma once

#include "gameflow/win_panels/confirm_button.h"
#include "minigames/water/icecream/parts.h"
#include "minigames/water/icecream/stand.h"

namespace IceCream {

// Moves on a stage whenever the stand has been given all it needs, and keeps the wish beside what was built.
class AssemblyController : public Component, public IAssemblyAnnonciator {
 public:
  AUTHORED(AssemblyController, Component);

  void Initialize(IStandAnnonciator& standAnnonciator, IICeCreamDataGeneratorAnnonciator& iceCreamAnnonciator);
  int CompareResult() const { return dataToCompare.Compare(dataUserVariant); }

 private:
  void ChangeState(AssemblyState finished);
  void SetToCompareData(const IceCreamData& data) { dataToCompare = data; }
  void SetUsedData(const IceCreamData& userData) { dataUserVariant = userData; }

  IceCreamData dataToCompare, dataUserVariant;
  int stateCounter = 0;
};

// The parts of every stage begun so far stay usable, so that a child can change her mind.
class GamePartsActivator : public Component {
 public:
  AUTHORED(GamePartsActivator, Component, standCollider, iceCreamCollider, finishButton, ballShadow);

  void Initialize(IAssemblyAnnonciator& assemblyAnnonciator, IGameStateAnnonciator& gameStateAnnonciator,
                  IClientWishAnnonciator& clientWishAnnonciator);

 private:
  void OnFirstFrame() override;
  void OnStateChanged(AssemblyState stage);
  void OnCloudShrunk();
  void OnGameFinish();
  void EnableGamePart(AssemblyState stage);
  void EnableHint(AssemblyState stage);
  void EnableBegunParts();
  void DisableAllGameParts();
  void DisableAllPartHints() { EnableHint(AssemblyState::FINISH_STATE); }
  void PartsChangingFinish();

  Ref<Collider> standCollider, iceCreamCollider;
  Ref<Game::Scripts::Components::ConfirmButton> finishButton;
  Ref<BallShadow> ballShadow;
  std::vector<Ref<AGamePartController>> gamePartsList;
  std::vector<AssemblyState> memoriedStateList;
};

}  // namespace IceCream
