// Decides which animation a doll plays, and sounds her steps. The latest request wins: each first stops the cycle or
// transition under way. One for an animation that does not exist leaves the present one playing.
#pragma once

#include "engine/prelude.h"
#include "hub/location/personage/personage_animations.h"
#include "media/audio/audio_handler.h"

namespace engine {
class Skeleton;
}

namespace Location {

class PersonageController;

class PersonageAnimationController : public Component {
 public:
  AUTHORED(PersonageAnimationController, Component, _animator);

  void Initialize() { ResetLastIdleAnimation(); }

  // CHAIR stands for whatever seat she is on.
  void SetIdleAnimation(PersonagePosition position, TakerType chairType = TakerType::CHAIR);
  void SetWalkAnimation();
  void SetRunAnimation() { Step(ActionsTypes::RUN, ActionsTypes::RUN, _runSound); }
  void SetDragAnimation(PersonageDragDirection direction, int moveDirection);

  void PropsOneAnimation(AnimationKind kind, int index, bool loop, PersonagePosition position);
  // Once and from its start, even if it is playing. Gives its seconds.
  float PropAnimation(ActivityType activityType, int index);
  // Once, and then the idle or the second one, looped.
  void PropsTransitionToIdleAnimation(AnimationKind kind, int index, PersonagePosition position,
                                      TakerType chairType = TakerType::CHAIR);
  void PropsTransitionFromToAnimation(ActivityType activityType, int indexFrom, int indexTo,
                                      PersonagePosition position);
  // In a shuffled order, over and over.
  void PropsCycleAnimation(AnimationKind kind, PersonagePosition position);
  void PropsCycleAnimationByIndexes(ActivityType activityType, const std::vector<int>& indexes,
                                    PersonagePosition position);

  // What is on the skeleton plays on.
  void StopAllAnimCoroutines();
  void StopAnimsCircleTrack() { _animCircleCoroutine.Stop(); }
  void StopAnimationTransition() { _animTransitionCoroutine.Stop(); }

  std::string CurrentAnimation() const;
  float GetAnimationDuration() const;
  bool IsAnimationsExist(std::string_view name) const;
  void SubscribeToAnimationEvent(std::string eventName, Callback<> action);
  void UnsubscribeFromAnimationEvent(Owner owner);

  // A doll on a board or a scooter is still on it after a drag.
  void TakeLastIdleAnimation();
  void SetLastIdleAnimation();
  void ResetLastIdleAnimation() { _lastIdleAnimationName.clear(); }

 private:
  using Names = PersonageAnimations::Names;

  void OnCreated() override;
  void OnDisabled() override { StopAllAnimCoroutines(); }

  void Step(ActionsTypes animation, ActionsTypes sound, AudioHandler& stepSound);
  void Switch(std::string_view name, bool loop);
  void StartTransition(std::string_view from, std::string_view to);
  void PlayAnother(Names names);
  Names SeatedIdles(TakerType chairType) const;

  Routine Cycle(Names names, bool at_random);
  Routine Transition(std::string from, std::string to);

  Ref<Skeleton> _animator;

  Ref<PersonageController> _doll;
  AudioHandler _walkSound, _runSound;
  RoutineHandle _animCircleCoroutine, _animTransitionCoroutine;
  std::string _lastAnimationName, _lastIdleAnimationName;
};

}  // namespace Location
