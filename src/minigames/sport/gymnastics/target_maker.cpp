/*
 * Keeps a chain of targets going while an apparatus is in use. StartCreate spawns the first, and
 * each success or failure schedules the next through SpawnSoon, until StopCreate clears the flag
 * and kills the timer. Outcomes come back through the target's events, which drive the effects,
 * sounds and hints, and AddScore passes the hearts on.
 */
#include "minigames/sport/gymnastics/target_maker.h"

#include "media/audio/audio_controller.h"

namespace Game::SportClub::Gymnastics {

REGISTER(SpawnPoint);
REGISTER(ParticleHandler);
REGISTER(GymnasticTutorial);
REGISTER(CreateMovementItemsHandler);

namespace {

constexpr float kSwipeHintSeconds = 1;

// Replaces the hint's steps with this one, stopping it first. It is restarted only if it still
// counts as active, so a finished hint stays away.
void ShowHint(TutorialBase& hint, Game::Scripts::Tutorial::Step step) {
  hint.Stop();
  hint.Steps = {std::move(step)};
  if (hint.IsTutorialActive()) hint.ResetTutorial();
}

}  // namespace

void ParticleHandler::PlayParticle(Ref<Particles> particle, Vec3 newPosition) {
  if (!particle) return;
  // The system is shared between calls, so a burst still playing is ended before it is moved.
  particle->Stop();
  particle->GetNode()->SetPosition(newPosition);
  particle->Play();
}

void GymnasticTutorial::OnCreated() {
  const auto finger = QEL_Tutorials::FingerManager::GetAvaliableFinger();
  for (const Ref<TutorialBase>& hint : {_spawnItem, _clickItem, _swipeItem}) hint->SetFinger(finger);
}

void GymnasticTutorial::SetClickItemPosition(Ref<Node> target) {
  ShowHint(*_clickItem, TutorialBase::CreateClickStep(target, 0));
}

void GymnasticTutorial::SetSwipeItemPosition(Ref<Node> first, Ref<Node> second) {
  auto step = TutorialBase::CreateDragStep(first, second, 0, kSwipeHintSeconds);
  step.Animation = FingerAnimations::Idle;
  ShowHint(*_swipeItem, std::move(step));
}

void CreateMovementItemsHandler::StartCreate(Asset<StepBase> variant) {
  Random::Shuffle(_spawnPoints);
  OnObjects = true;
  // Must be set before Spawn, which takes the new target's pictures from it.
  _currentVariant = std::move(variant);
  Spawn();
}

void CreateMovementItemsHandler::StopCreate() {
  OnObjects = false;
  // Withdraw comes before Kill: a click target that is open for taps fails when withdrawn, and
  // FailClick schedules another spawn, which Kill then cancels.
  if (_target && _target->IsLive()) _target->Withdraw();
  _nextSpawn.Kill();
  StopTutorial();
}

void CreateMovementItemsHandler::Spawn() {
  if (!OnObjects) return;
  // A finished target was only deactivated; its node is destroyed here, when the next one is due.
  if (_target) _target->GetNode()->Destroy();
  // Gives 0 or 1, so both kinds are equally likely.
  Random::Int(0, 2) == 1 ? CreateClickItem(GetFreePosition()) : CreateDragItems(GetFreePosition());
}

void CreateMovementItemsHandler::SpawnSoon() {
  _nextSpawn = Tween::After(this, _spawnOffset, &CreateMovementItemsHandler::Spawn);
}

Ref<SpawnPoint> CreateMovementItemsHandler::GetFreePosition() {
  // Goes through the whole list before shuffling again, so a point can repeat at once only across
  // a shuffle. The list must not be empty, or at() throws.
  if (++_currentDragIndex >= _spawnPoints.size()) {
    Random::Shuffle(_spawnPoints);
    _currentDragIndex = 0;
  }
  return _spawnPoints.at(_currentDragIndex);
}

void CreateMovementItemsHandler::CreateClickItem(Ref<SpawnPoint> point) {
  const Ref<ClickItem> item = MakeCopy(_clickTemplate, point->GetNode());
  item->Initialize(_currentVariant->GetActiveSprite(), _currentVariant->GetDefaultSprite());
  ActivationAction(item);
  _gymnasticsTutorial->SetClickItemPosition(item->GetNode());
}

void CreateMovementItemsHandler::CreateDragItems(Ref<SpawnPoint> point) {
  const Ref<DragItem> item = MakeCopy(_dragTemplate, point->GetNode());
  const Ref<Node> goal = point->GetPointForDrag();
  item->Initialize(_currentVariant->GetActiveSprite());
  // Has to come before SetFinalPosition, which raises CanClick at once; subscribed later, the
  // spawn effect would miss it.
  ActivationAction(item);
  item->SetFinalPosition(goal);
  _gymnasticsTutorial->SetSwipeItemPosition(item->GetNode(), goal);
}

void CreateMovementItemsHandler::ActivationAction(Ref<ExerciseTarget> target) {
  _target = target;
  target->CanClick.Add(_particleHandler, &ParticleHandler::ShowSpawn);
  target->SuccessfulClick.Add(this, &CreateMovementItemsHandler::SuccessfulClick);
  target->FailClick.Add(this, &CreateMovementItemsHandler::FailClick);
}

// The count also tells the kind of target: a tap gives 1 heart and a drag 2 or 3, so more than one
// advances the swipe hint.
void CreateMovementItemsHandler::SuccessfulClick(Vec3 position, int count) {
  (count > 1 ? _gymnasticsTutorial->Swipe() : _gymnasticsTutorial->Click())->NextStep();
  _particleHandler->ShowSucssecful(position);
  AddScore(position, count);
  SpawnSoon();
  AudioController::PlaySound(std::string_view(Random::Pick(_wow)));
  AudioController::PlaySound("SFX_stop_recording_click");
}

void CreateMovementItemsHandler::FailClick(Vec3 position) {
  // Stops the hints without NextStep, so a failed try does not count as the gesture done.
  StopTutorial();
  _particleHandler->ShowFail(position);
  SpawnSoon();
  AudioController::PlaySound(std::string_view(Random::Pick(_fail)));
}

void CreateMovementItemsHandler::StopTutorial() {
  _gymnasticsTutorial->Swipe()->Stop();
  _gymnasticsTutorial->Click()->Stop();
}

}  // namespace Game::SportClub::Gymnastics
