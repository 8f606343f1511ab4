/*
 * Connects game places to the dolls' events and runs the clip of a game from start to rewind. The
 * checkers subscribe when enabled and leave the reaction to their subclasses. For a clip,
 * SetRandomPlayable must have chosen one before StartPlay, which otherwise does nothing; the end
 * of the clip and StopPlay both lead to Rewind.
 */
#include "hub/items/game_places.h"

#include "hub/items/personage_taker.h"
#include "hub/location/personage/personage_activity.h"

namespace Location {

REGISTER(APersonageActivitiesChecker);
REGISTER(APersonageTakerChecker);
REGISTER(APersonageActivityTakerChecker);
REGISTER(AItemPlayable);
REGISTER(AStartTakerInializator);
REGISTER(FillIndicator);
REGISTER(PathData);

void APersonageActivitiesChecker::OnEnabled() {
  Listen(PersonageTaker::onSetActivity, &APersonageActivitiesChecker::PersonageTaker_onSetActivity);
  Listen(PersonageTaker::onBreakActivity, &APersonageActivitiesChecker::PersonageTaker_onBreakActivity);
}

void APersonageTakerChecker::OnEnabled() {
  Listen(PersonageActivity::onSetOnTaker, &APersonageTakerChecker::PersonageActivity_onSetTaker);
  Listen(PersonageActivity::onBreakTaker, &APersonageTakerChecker::PersonageActivity_onBreakTaker);
}

void APersonageActivityTakerChecker::OnEnabled() {
  // The base call keeps the two activity subscriptions; without it just the taker events below
  // would arrive.
  APersonageActivitiesChecker::OnEnabled();
  Listen(PersonageActivity::onSetOnTaker, &APersonageActivityTakerChecker::PersonageActivity_onSetTaker);
  Listen(PersonageActivity::onBreakTaker, &APersonageActivityTakerChecker::PersonageActivity_onBreakTaker);
}

void AItemPlayable::StartPlay() {
  if (!_playable.empty()) RestartRoutine(_watching, Watch());
}

void AItemPlayable::StopPlay() {
  if (!_watching) return;
  _watching.Stop();
  Rewind();
}

Routine AItemPlayable::Watch() {
  playableDirector->Play(_playable);
  co_await Seconds(playableDirector->LengthOf(_playable));
  _watching.Stop();
  Rewind();
}

void AItemPlayable::Rewind() {
  // Listeners of playingStopped run before the director is reset, those of playingReloaded after
  // it.
  playingStopped();
  playableDirector->Reset();
  playingReloaded();
}

void AStartTakerInializator::SetOnTaker() {
  if (isOnTakerFromStart && activityComponent && targetTakerComponent) {
    targetTakerComponent->SetActivity(activityComponent);
  }
}

void FillIndicator::NormalizeValue(float value) {
  // With _minX 2, _maxX 6 and a normalized range of 10 to 20, a value of 3 lies a quarter of the
  // way and gives 12.5; RevertValue turns 12.5 back into 3.
  normalizedValue = Lerp(_minXNORM, _maxXNORM, Unlerp(_minX, _maxX, value));
  onValueChanged(normalizedValue);
}

}  // namespace Location
