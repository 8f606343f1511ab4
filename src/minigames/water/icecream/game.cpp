/*
 * Wires the scene together and settles the result. On the first frame the components are given the
 * announcers they listen to. When gameFinished is raised, the built ice cream is compared with the
 * wish and the customer reacts; after a pause the reward is paid and the win panel opens with the
 * same amount.
 */
#include "minigames/water/icecream/game.h"

#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"

namespace IceCream {
namespace {

// Out of six parts, 1 match gives Sad and 10 diamonds, 2 give Joy but still 10, and 3 or more give
// Joy and 30.
constexpr int kMatchesToPlease = 2, kMatchesForFullReward = 3;
constexpr int kFullReward = 30, kSmallReward = 10;
constexpr float kReactionSeconds = 2;

}  // namespace

REGISTER(FinalResultChecker);
REGISTER(SceneInitializer);

void FinalResultChecker::Initialize(IGameStateAnnonciator& gameStateAnnonciator) {
  gameStateAnnonciator.gameFinished.Add(this, &FinalResultChecker::CompareResult);
}

void FinalResultChecker::CompareResult() {
  const int matches = assemblyController->CompareResult();
  matches >= kMatchesToPlease ? clientController->Joy() : clientController->Sad();
  Tween::After(this, kReactionSeconds, [matches] { ShowResults(matches); });
}

void FinalResultChecker::ShowResults(int numberCoincidences) {
  const int reward = numberCoincidences >= kMatchesForFullReward ? kFullReward : kSmallReward;
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  WinPanelFactory::CreateWinPanel<IceCreamWinPanel>(Scenes::WaterClubLocation, reward);
}

void SceneInitializer::OnFirstFrame() {
  iceCreamGenerator->Initialize(*gameStateController);
  clientWishController->Initialize(*iceCreamGenerator);
  assemblyController->Initialize(*standController, *iceCreamGenerator);
  gamePartsActivator->Initialize(*assemblyController, *gameStateController, *clientWishController);
  finalResultChecker->Initialize(*gameStateController);
}

}  // namespace IceCream
