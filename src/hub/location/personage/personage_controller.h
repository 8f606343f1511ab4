// A doll who lives in a club. This holds her parts, her flags and the states of the item and the place that she is
// using, and it is what she does when left alone: she walks, and looks ahead for someone to talk to or a place to use.
// She is both an item (PersonageActivity), set on places, and a place (PersonageTaker), handed items.
// The template "hub/doll" has it all wired; include personage.h to reach her parts.
#pragma once

#include "engine/render/drawable.h"
#include "hub/items/activity_taker.h"
#include "hub/location/location_controller.h"
#include "media/audio/audio_handler.h"
#include "model/actions_types.h"
#include "model/character.h"

class CharacterConfig;
class SkinController;

namespace WishControl {
class PersonageWishController;
}

namespace Location {

class AActivityState;
class ATakerState;
class CabinetChangerStateController;
class CabinetsPositionChecker;
class DistanceSoundVolumeController;
class PersonageActivitiesRaycaster;
class PersonageActivity;
class PersonageAnimationController;
class PersonageCommunicationController;
class PersonageCompleteIndicatorEffect;
class PersonageDragDirectionDetector;
class PersonageMovementController;
class PersonagePriorityController;
class PersonagePropsController;
class PersonageShadowController;
class PersonageShine;
class PersonageTaker;
using WishControl::PersonageWishController;

// A whole number of seconds, both ends included.
inline float SecondsBetween(int least, int most) { return static_cast<float>(Random::Int(least, most + 1)); }

class PersonageController : public Subscriber {
 public:
  AUTHORED(PersonageController, Subscriber, _skeletonRoot, _skinsController, _completeIndicatorController,
           _shineController, _shadowController, _obstaclesDetectionCollider, _triggerDetectionCollider, _forMaskHide);
  BINDABLE(ActivateBlockingMode, ActivateSimpleMode);

  static constexpr int kWishReward = 5;  // diamonds

  PersonageController();
  ~PersonageController() override;

  // --- Her parts
  Ref<PersonageActivity> ActivityComponent() const;
  Ref<PersonageTaker> TakerComponent() const;
  Ref<PersonageAnimationController> AnimationController() const;
  Ref<PersonageMovementController> MovementController() const;
  Ref<PersonageWishController> WishesController() const;
  Ref<PersonageCommunicationController> CommunicationController() const;
  Ref<PersonagePropsController> PropsController() const;
  Ref<PersonagePriorityController> PriorityController() const;
  Ref<CabinetsPositionChecker> CabinetPositionChecker() const;
  Ref<CabinetChangerStateController> CabinetChangerController() const;
  Ref<Location::DistanceSoundVolumeController> DistanceSoundVolumeController() const;
  const Ref<SkinController>& SkinsController() const { return _skinsController; }
  const Ref<ILocationPositionsLimitter>& PositionsLimitter() const { return _positionsLimitter; }

  // --- Who and where she is
  Character CharacterType() const { return _characterType; }
  bool IsAvatar() const { return _characterType == Character::Avatar; }
  int GetSkinIndex() const;
  Ref<ActivityTaker> CurrentTaker() const;
  bool IsOnTaker() const;
  void SetIsOnTaker(bool on);
  bool IsOnDraging() const;
  void SetIsOnDraging(bool dragged);
  bool IsOnExceptionTaker() const;  // her place lets her take no items
  void SetIsOnExceptionTaker(bool on);
  bool IsWishCloudShowed() const;
  bool IsFree() const { return !IsOnTaker() && !isOnDialog && !isPlayActivity && !isStartActivity && !IsOnDraging(); }
  bool IsVisible() const;  // never before she is initialised

  // --- Set-up and modes
  void InitializeCharacter(Ref<ILocationPositionsLimitter> positionsLimitter, const CharacterConfig& characterConfig);
  void Initialize(Ref<ILocationPositionsLimitter> positionsLimitter);
  void CheckMode() { ActivateSimpleMode(); }
  void ActivateBlockingMode();
  void ActivateSimpleMode();
  void ResetActions();
  void Hide();

  // --- Walking and stopping
  void ActivateMoving(float delay);
  void StartWalking();
  void StartCheckActivities(bool start);
  void StartUseActivities(bool start);
  // Everything that moves her, but not the delayed breaks.
  void KillAllMovements();
  void KillAllStates();
  void BreakCoroutines();

  // --- Leaving places and items
  void BreakCurrentTaker();  // plays the break state; nothing during a drag
  void FreeTaker();          // tells the place
  void ResetTaker();         // forgets the place
  void LeaveTaker();         // all three
  void BreakTakers();        // the same, if she is on a place
  void BreakAllActivities();
  void BreakAllActivitiesWithoutTyped(const ActivityKinds& typeException = {});

  // --- Using them (personage_reactions.cpp)
  void PlayReactionsOnActivity(Ref<Activity> type);
  void BreakReactionsOnActivity(Ref<Activity> type);
  void PlayReactionsOnTaker(Ref<ActivityTaker> type);
  void BreakReactionsOnTaker(Ref<ActivityTaker> type);
  void DelayBreakCurrentActivity(float delay);
  void DelayBreakCurrentTaker(float delay, ActivityType activityTypeException = ActivityType::NONE);
  void StopDelayBreakActivityCoroutine() { _delayedItemBreak.Stop(); }
  void StopDelayBreakTakerCoroutine() { _delayedPlaceBreak.Stop(); }
  void StartFillCompleteIndicator(float time, ActivitiesTypes typeActivity,
                                  bool needToBreakTakerAfterIndicatorFinished);
  void StopFillCompleteIndicator();
  void OnCompleteIndicatorFinished();
  // They pay only for a wish that was met, and once.
  void AddResources(int count = kWishReward) { AddResources(count, GetNode()->Position()); }
  void AddResources(int count, Vec3 position);
  void OnWishFinished();

  // --- Talking
  void OnStartDialog() { isOnDialog = true; }
  void OnEndDialog() { isOnDialog = isHeDialogStarted = false; }
  void BreakCurrentDialog();
  void BreakDialog();
  void OnBreakingDialog();

  // --- Looks, layers and colliders
  void ShowShine(bool show);
  void ShowShadow(bool show);
  void SetMaskInteraction(Masking type);
  void EnableMainCollider(bool enable);
  void EnableObstaclesDetectionCollider(bool enable);
  void EnableTriggerDetectionCollider(bool enable);
  void StartDragDirectionChecking(bool start);
  void ChangeObjectLayer(Layer layer) { Location::ChangeObjectLayer(GetNode(), layer); }
  void BackObjectLayer() { ChangeObjectLayer(_startObjectLayer); }
  void ChangeParametrsInBackToPanel();
  void ChangeParametrsInBackFromPanel();
  void ChangeSkeletonRootPosition(Vec2 offset);
  void BackSkeletonRootPosition() { _skeletonRoot->SetLocalPosition(Vec3()); }

  static inline Event<Ref<ActivityTaker>> takerFree, takerTaken;  // takerFree may carry none
  static inline Event<Ref<Activity>> activityFree, activityTaken;
  static inline Event<Ref<PersonageController>> onCharacterHide;  // she is already inactive
  Event<> wishedActivityCompleted, wishedTakerCompleted;
  Event<Ref<PersonageController>> wishedIndicatorCompleted;
  Event<> dialogBreak;  // asks the doll who began the talk to end it

  PersonagePosition currentPosition = PersonagePosition::STAY;
  bool goOnTakerFromRaycast = false;  // she came to her place by herself
  bool isOnDialog = false, isHeDialogStarted = false;
  bool isStartActivity = false;  // she is using an item or a place
  bool isPlayActivity = false;
  bool isHasBackgroundActivity = false, isNeedLifeBuoy = false;  // these choose her idles
  AudioHandler currentActivitySound;                             // started by a place, stopped by a break state

 private:
  void OnEnabled() override;
  void RaycasterOnActivityRaycasted(Ref<ActivityTaker> taker);
  void RaycasterOnPersonageRaycasted(Ref<PersonageController> opponent);
  void OnCabinetChanged(CabinetType room);
  void StopOwnRoutines();
  void StopDelayedBreaks();

  Routine WalkAfter(float delay);
  Routine LookAhead();
  Routine UsePlace(Ref<ActivityTaker> place);
  Routine DropItemsAfter(float delay);
  Routine LeaveAfter(float delay, ActivityType kept);

  Ref<Node> _skeletonRoot;
  Ref<SkinController> _skinsController;
  Ref<PersonageCompleteIndicatorEffect> _completeIndicatorController;
  Ref<PersonageShine> _shineController;
  Ref<PersonageShadowController> _shadowController;
  Ref<Collider> _obstaclesDetectionCollider, _triggerDetectionCollider;
  std::vector<Ref<Drawable>> _forMaskHide;

  Character _characterType = Character::Avatar;
  Ref<ILocationPositionsLimitter> _positionsLimitter;
  Layer _startObjectLayer;
  Ref<Drawable> _personageRenderer;  // tells whether she is on screen
  Ref<ActivityTaker> _raycastedTakerObject;
  ActivitiesTypes _targetActivityInUse = ActivitiesTypes::None;
  bool _needToBreakTakerAfterIndicatorFinished = false;
  Owned<AActivityState> _activityState;
  Owned<ATakerState> _takerState;
  RoutineHandle _lookAhead, _placeUse, _delayedWalk, _delayedItemBreak, _delayedPlaceBreak;
};

}  // namespace Location
