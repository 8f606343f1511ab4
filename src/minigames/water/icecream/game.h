// The ice-cream stand: a customer thinks of an ice cream, the child builds it from memory and hands it over.
#pragma once

#include "minigames/water/icecream/client.h"
#include "minigames/water/icecream/stages.h"
#include "minigames/water/icecream/wish.h"

namespace IceCream {

// Nobody fails: a poor likeness only pays less.
class FinalResultChecker : public Component {
 public:
  AUTHORED(FinalResultChecker, Component, assemblyController, clientController);

  void Initialize(IGameStateAnnonciator& gameStateAnnonciator);

 private:
  void CompareResult();
  static void ShowResults(int numberCoincidences);

  Ref<AssemblyController> assemblyController;
  Ref<ClientController> clientController;
};

class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, standController, assemblyController, gamePartsActivator, iceCreamGenerator,
           clientWishController, gameStateController, finalResultChecker);

 private:
  void OnFirstFrame() override;

  Ref<StandController> standController;
  Ref<AssemblyController> assemblyController;
  Ref<GamePartsActivator> gamePartsActivator;
  Ref<IceCreamGenerator> iceCreamGenerator;
  Ref<ClientWishController> clientWishController;
  Ref<GameStateController> gameStateController;
  Ref<FinalResultChecker> finalResultChecker;
};

}  // namespace IceCream
