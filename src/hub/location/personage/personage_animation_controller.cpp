/*
 * Picks a doll's animations by name and plays them singly, in cycles or as a transition into an
 * idle. Each public method that changes the animation first calls StopAllAnimCoroutines, so an
 * older cycle or transition can't replace the new choice later, and step sounds end with the walk.
 * Names that the skeleton lacks are passed over, which mostly leaves the current animation
 * playing. An idle listed for memory can be taken before a drag and brought back after it.
 */
#include "hub/location/personage/personage_animation_controller.h"

#include "engine/animation/skeleton/skeleton.h"
#include "hub/location/personage/personage_controller.h"
#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

// Without it, a cycle of animations with no length would have nothing to wait for between turns.
constexpr float kTurnOfAStill = 2;  // seconds, in a cycle, for an animation of no length
constexpr std::array kSeats{TakerType::CHAIR,  TakerType::ARMCHAIR, TakerType::PILLOW,
                            TakerType::LONGUE, TakerType::SOFA,     TakerType::RECEPTION_CHAIR};
// Idles worth returning to after a drag. Others are not remembered, and she gets a fresh idle
// instead.
constexpr std::array<std::string_view, 6> idleAnimationsToMemory{"skateboard_idle",        "skateboard_idle2",
                                                                 "ride_scooter_idle",      "ride_scooter_idle2",
                                                                 "idle_surf_board_ground", "idle_sup_board_ground"};

}  // namespace

using enum PersonagePosition;

REGISTER(PersonageAnimationController);

void PersonageAnimationController::OnCreated() { _doll = Get<PersonageController>(); }

std::string PersonageAnimationController::CurrentAnimation() const {
  const TrackHandle entry = _animator->Playing();
  return entry ? entry->Name() : "";
}

float PersonageAnimationController::GetAnimationDuration() const {
  const TrackHandle entry = _animator->Playing();
  return entry ? entry->Duration() : 0;
}

bool PersonageAnimationController::IsAnimationsExist(std::string_view name) const {
  return _animator->HasAnimation(name);
}

void PersonageAnimationController::SubscribeToAnimationEvent(std::string eventName, Callback<> action) {
  // The signal carries the names of all events, so each subscriber filters for its own. The
  // action's owner is the key for removing it.
  _animator->signalled.Add(action.GetOwner(), [eventName, action](const std::string& name) {
    if (name == eventName) action();
  });
}

void PersonageAnimationController::UnsubscribeFromAnimationEvent(Owner owner) { _animator->signalled.Remove(owner); }

void PersonageAnimationController::StopAllAnimCoroutines() {
  StopAnimsCircleTrack();
  StopAnimationTransition();
  // Step sounds are loops and would go on after the walk if they were not stopped here.
  for (AudioHandler* stepSound : {&_walkSound, &_runSound})
    if (*stepSound) _doll->DistanceSoundVolumeController()->StopLoop(*stepSound);
}

PersonageAnimations::Names PersonageAnimationController::SeatedIdles(TakerType chairType) const {
  if (_doll->isHasBackgroundActivity) return PersonageAnimations::Of(ActionsTypes::SIT_IDLE_WITH_BACKGROUND_ITEM);
  const Ref<ActivityTaker> seat = _doll->CurrentTaker();
  // CHAIR stands for a seat in general and gives way to the kind she is on: CHAIR on a SOFA yields
  // the sofa's idles, while a request for ARMCHAIR is kept.
  if (chairType == TakerType::CHAIR && seat && IsListed(kSeats, seat->takerType)) chairType = seat->takerType;
  return PersonageAnimations::Of(chairType);
}

void PersonageAnimationController::SetIdleAnimation(PersonagePosition position, TakerType chairType) {
  StopAllAnimCoroutines();
  // A background item outranks the life buoy. Both matter here for standing; the seated case is
  // settled in SeatedIdles.
  const ActionsTypes standing = _doll->isHasBackgroundActivity ? ActionsTypes::IDLE_WITH_BACKGROUND_ITEM
                                : _doll->isNeedLifeBuoy        ? ActionsTypes::IDLE_WITH_LIFEBUOY
                                                               : ActionsTypes::IDLE;
  _animCircleCoroutine =
      StartRoutine(Cycle(position == SIT ? SeatedIdles(chairType) : PersonageAnimations::Of(standing), true));
}

void PersonageAnimationController::SetWalkAnimation() {
  Step(_doll->isNeedLifeBuoy ? ActionsTypes::WALK_WITH_LIFEBUOY : ActionsTypes::WALK, ActionsTypes::WALK, _walkSound);
}

void PersonageAnimationController::Step(ActionsTypes animation, ActionsTypes sound, AudioHandler& stepSound) {
  // Has to come before the sound starts, because it stops the step loops of the previous
  // animation.
  PropsOneAnimation(animation, 0, true, STAY);
  if (!IsLive()) return;
  stepSound = LocationSounds::PlayActionSound(sound, 0, true, true, 0);
  _doll->DistanceSoundVolumeController()->AddSound(stepSound);
}

void PersonageAnimationController::SetDragAnimation(PersonageDragDirection direction, int moveDirection) {
  StopAllAnimCoroutines();
  // The names are for a doll who faces left.
  const bool to_right = (direction == PersonageDragDirection::RIGHT) == (moveDirection == 1);
  Switch(direction == PersonageDragDirection::STAY ? PersonageAnimations::dragStayAnimation
         : to_right                                ? PersonageAnimations::dragToRightAnimation
                                                   : PersonageAnimations::dragToLeftAnimation,
         true);
}

void PersonageAnimationController::Switch(std::string_view name, bool loop) {
  // An animation that already plays is not started over, so repeated calls during a drag or walk
  // don't make it jerk.
  if (IsAnimationsExist(name) && name != CurrentAnimation()) _animator->Play(name, loop);
}

void PersonageAnimationController::PropsOneAnimation(AnimationKind kind, int index, bool loop,
                                                     PersonagePosition position) {
  StopAllAnimCoroutines();
  Switch(PersonageAnimations::At(kind, index, position), loop);
}

float PersonageAnimationController::PropAnimation(ActivityType activityType, int index) {
  StopAllAnimCoroutines();
  const std::string_view name = PersonageAnimations::At(activityType, index);
  // Unlike Switch, it starts the animation again even if it is playing. The length returned lets
  // the caller time what follows; 0 means the skeleton has no such animation.
  return IsAnimationsExist(name) ? _animator->Play(name)->Duration() : 0;
}

void PersonageAnimationController::PropsTransitionToIdleAnimation(AnimationKind kind, int index,
                                                                  PersonagePosition position, TakerType chairType) {
  Names idles = position == SIT
                    ? SeatedIdles(chairType)
                    : PersonageAnimations::Of(_doll->isHasBackgroundActivity ? ActionsTypes::IDLE_WITH_BACKGROUND_ITEM
                                                                             : ActionsTypes::IDLE);
  // The pick below needs at least one name, so chair idles stand in for an empty list.
  if (idles.empty()) idles = PersonageAnimations::Of(TakerType::CHAIR);
  StartTransition(PersonageAnimations::At(kind, index, position), Random::Pick(idles));
}

void PersonageAnimationController::PropsTransitionFromToAnimation(ActivityType activityType, int indexFrom, int indexTo,
                                                                  PersonagePosition position) {
  StartTransition(PersonageAnimations::At(activityType, indexFrom, position),
                  PersonageAnimations::At(activityType, indexTo, position));
}

void PersonageAnimationController::StartTransition(std::string_view from, std::string_view to) {
  StopAllAnimCoroutines();
  // Both names must exist, or neither is played. They are copied into strings because the routine
  // outlives the views passed in.
  if (IsAnimationsExist(from) && IsAnimationsExist(to))
    _animTransitionCoroutine = StartRoutine(Transition(std::string(from), std::string(to)));
}

Routine PersonageAnimationController::Transition(std::string from, std::string to) {
  // If the first animation is already playing, or nothing is, it goes straight to the second.
  if (_animator->Playing() && CurrentAnimation() != from) co_await Seconds(_animator->Play(from)->Duration());
  _animator->Play(to, true);
}

void PersonageAnimationController::PropsCycleAnimation(AnimationKind kind, PersonagePosition position) {
  StopAllAnimCoroutines();
  // Shuffled once, so the cycle repeats the same order each time round.
  _animCircleCoroutine = StartRoutine(Cycle(PersonageAnimations::Shuffled(kind, position), false));
}

void PersonageAnimationController::PropsCycleAnimationByIndexes(ActivityType activityType,
                                                                const std::vector<int>& indexes,
                                                                PersonagePosition position) {
  StopAllAnimCoroutines();
  _animCircleCoroutine = StartRoutine(Cycle(PersonageAnimations::ShuffledAt(activityType, indexes, position), false));
}

Routine PersonageAnimationController::Cycle(Names names, bool at_random) {
  // With no names left the routine ends and the current animation stays. A single name just loops,
  // with no turns to wait for.
  std::erase_if(names, [this](std::string_view name) { return !IsAnimationsExist(name); });
  if (names.size() == 1) _animator->Play(names.front(), true);
  for (size_t turn = 0; names.size() > 1; ++turn) {
    if (at_random) {
      PlayAnother(names);
    } else {
      // Turns wrap around the list: with 3 names, turn 4 plays the one at index 1.
      _animator->Play(names[turn % names.size()], true);
    }
    // Read after the new animation has started, so each one gets its own full length.
    const float seconds = GetAnimationDuration();
    co_await Seconds(seconds > 0 ? seconds : kTurnOfAStill);
  }
}

void PersonageAnimationController::PlayAnother(Names names) {
  // Taking out the current and the previous name leaves at least one of three different names.
  // With two, nothing is taken out, and a repeat simply plays on. The list is a copy, so the cycle
  // keeps all its names.
  if (names.size() > 2) {
    std::erase(names, CurrentAnimation());
    std::erase(names, _lastAnimationName);
  }
  _lastAnimationName = Random::Pick(names);
  Switch(_lastAnimationName, true);
}

void PersonageAnimationController::TakeLastIdleAnimation() {
  // An unlisted animation leaves an earlier remembered name in place.
  if (IsListed(idleAnimationsToMemory, CurrentAnimation())) _lastIdleAnimationName = CurrentAnimation();
}

void PersonageAnimationController::SetLastIdleAnimation() {
  if (_lastIdleAnimationName.empty()) return SetIdleAnimation(_doll->currentPosition);
  StopAllAnimCoroutines();
  // The name is cleared as it is used, so it comes back once; the next call falls through to an
  // idle for her position.
  _animator->Play(std::exchange(_lastIdleAnimationName, {}), true);
}

}  // namespace Location
