/*
 * Sets up one round and joins its parts by events. When the slider passes a mark, the next
 * apparatus is offered; once it is in position, the doll's animation and the flow of targets start
 * together, and the spawner's finish event stops both. The countdown leads to the first offer, and
 * the full slider ends the round with the reward and the win panel.
 */
#include "minigames/sport/gymnastics/gymnastics_game.h"

#include "framework/scenes/character_transfer_info.h"
#include "gameflow/win_panels/win_panel_factory.h"

namespace Game::SportClub::Gymnastics {

REGISTER(GymnasticsGame);

constexpr int kReward = 30;
constexpr float kSecondsToFirstOffer = 1, kSecondsToPanel = 1.5f;

void GymnasticsGame::OnFirstFrame() {
  CharacterInitialize();
  Random::Shuffle(stepBases);
  // The cut after the shuffle leaves a random choice with one apparatus for each mark. The
  // authored list must be at least that long, or resize would pad it with empty assets.
  stepBases.resize(_stepUIController->StepCount());
  _stepUIController->Initialize(stepBases);
  _itemSpawner->Initialize(stepBases);

  _slider->FilledSlider.Add(this, &GymnasticsGame::ShowFinalPanel);
  _stepUIController->NextType.Add(_itemSpawner, &GymnasticsItemSpawner::SetItemToDoll);
  _itemSpawner->ItemInDollPosition.Add(this, &GymnasticsGame::StartStep);
  _itemSpawner->FinishTraining.Add(this, &GymnasticsGame::StopAnimate);
  _countdown->OnComplete.Add(this, &GymnasticsGame::Init);
  _countdown->Activate();
}

void GymnasticsGame::CharacterInitialize() {
  // Copied, so that the change of pose applies to the local outfit.
  CharacterSkin outfit = *CharacterTransferInfo::SkinVariant;
  CharacterSkinExtensions::ChangeStandingTo(outfit, _pose);
  _skeletonAnimationInitializer->Initialize(CharacterTransferInfo::Character);
  _skeletonAnimationHandler->Initialize(CharacterTransferInfo::Character, std::move(outfit));
}

void GymnasticsGame::Init() {
  Tween::After(this, kSecondsToFirstOffer, [this] {
    // The first offer is made by hand, because NextType is raised only when a mark has been
    // passed.
    _itemSpawner->SetItemToDoll(stepBases.front()->ElementType());
  }).RealTime();
  _tutorial->Spawn()->Init();
}

void GymnasticsGame::StartStep(Asset<StepBase> step) {
  _tutorial->Spawn()->NextStep();
  _skeletonAnimationHandler->SetAnimation(step);
  _createMovementItemsHandler->StartCreate(step);
}

void GymnasticsGame::StopAnimate() {
  _createMovementItemsHandler->StopCreate();
  _skeletonAnimationHandler->SetIdleAnimation();
}

void GymnasticsGame::ShowFinalPanel() {
  // The slider may report itself full more than once, and the reward must be paid a single time.
  if (std::exchange(_finished, true)) return;
  _createMovementItemsHandler->StopCreate();
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
  Tween::After(this, kSecondsToPanel, [] {
    WinPanelFactory::CreateWinPanel<GymnasticsWinPanel>(Scenes::SportClubLocation, kReward);
  }).RealTime();
}

}  // namespace Game::SportClub::Gymnastics
