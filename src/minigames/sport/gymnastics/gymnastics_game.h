// Gymnastics: the doll exercises with a few apparatus in turn, while the player hits targets. It cannot be lost.
#pragma once

#include "characters/skeleton_initializers.h"
#include "gameflow/rounds/countdown.h"
#include "minigames/sport/gymnastics/progress.h"

namespace Game::SportClub::Gymnastics {

class GymnasticsGame : public Component {
 public:
  AUTHORED(GymnasticsGame, Component, _skeletonAnimationInitializer, _pose, _slider, _stepUIController,
           _skeletonAnimationHandler, _createMovementItemsHandler, _itemSpawner, _tutorial, stepBases, _countdown);

 private:
  void OnFirstFrame() override;
  void CharacterInitialize();
  void Init();
  void StartStep(Asset<StepBase> step);
  // Ends the exercise with one apparatus, not the round: _finished stays as it is, and StartStep
  // can follow again.
  void StopAnimate();
  void ShowFinalPanel();

  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  StandingPose _pose = StandingPose::Front;
  Ref<UISlider> _slider;
  Ref<StepsUIController> _stepUIController;
  Ref<SkeletonAnimationHandler> _skeletonAnimationHandler;
  Ref<CreateMovementItemsHandler> _createMovementItemsHandler;
  Ref<GymnasticsItemSpawner> _itemSpawner;
  Ref<GymnasticTutorial> _tutorial;
  // Authored as the pool to choose from. OnFirstFrame shuffles it and cuts it to the number of
  // marks, so from then on its order is the order of the round and its front is the first offer.
  std::vector<Asset<StepBase>> stepBases;
  Ref<Countdown> _countdown;
  // Set by the first ShowFinalPanel, which makes later calls return at once.
  bool _finished = false;
};

}  // namespace Game::SportClub::Gymnastics
