/*
 * Broadcasts gains and spends to the counters, where each one picks out its own currency and
 * queues the amount with its point. A request normally slides the counter into view, and the queue
 * is handed to the animation when that slide ends. A timer then slides it away again. A counter
 * told to ignore the sliding state plays its requests at once.
 */
#include "gameflow/currencies/resource_view_interactive.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "gameflow/currencies/animated_state.h"
#include "gameflow/currencies/resource_view.h"
#include "gameflow/flights/seen_places.h"

namespace GameResources {

REGISTER(ShowHideState);
REGISTER(ResourceViewInteractive);

void ShowHideState::Show() {
  // The opposite slide is stopped first, or two tweens would move the node toward different
  // places.
  _hideTween.Kill();
  _showTween = Slide(_visiblePosition, State::Visible);
}

void ShowHideState::Hide() {
  _showTween.Kill();
  _hideTween = Slide(_hiddenPosition, State::Hidden);
}

Tween ShowHideState::Slide(Vec2 to, State state) {
  // The state changes only when the slide ends, so during a slide it still holds the previous
  // value.
  return UiRect::Of(GetNode())->SlideTo(to, _duration).Then(this, [this, state] { OnStateChanged(_state = state); });
}

void ResourceViewInteractive::Accrue(int count, ResourceType resourceType, Vec3 spawnPosition) {
  OnCallAccrue(count, resourceType, spawnPosition);
}

void ResourceViewInteractive::Consume(int count, ResourceType resourceType, Vec3 target) {
  OnCallConsume(count, resourceType, target);
}

void ResourceViewInteractive::Accrue(int count, ResourceType resourceType, Ref<Node> source) {
  Accrue(count, resourceType, WorldPlaceOf(source));
}

void ResourceViewInteractive::Consume(int count, ResourceType resourceType, Ref<Node> target) {
  Consume(count, resourceType, WorldPlaceOf(target));
}

void ResourceViewInteractive::OnCreated() {
  _resourceViewAnimation = Get<ResourceViewAnimation>();
  _showHideState = Get<ShowHideState>();
  _resourceView = Get<ResourceView>();
  OnCallConsume.Add(
      this, [this](int count, ResourceType type, Vec3 point) { Request(_consumeOperations, type, {count, point}); });
  OnCallAccrue.Add(
      this, [this](int count, ResourceType type, Vec3 point) { Request(_accrueOperations, type, {count, point}); });
  _showHideState->OnStateChanged.Add(this, [this](ShowHideState::State state) {
    // Showing a counter that is already in place also ends in this event, so requests made while
    // it is visible are played too.
    if (IsLive() && state == ShowHideState::State::Visible) Confirm();
  });
}

void ResourceViewInteractive::Request(std::vector<Operation>& queue, ResourceType resourceType, Operation operation) {
  // Every counter hears every broadcast. Requests for another currency, or reaching a counter that
  // is not live, are dropped rather than kept for later.
  if (!IsLive() || resourceType != _resourceView->Type()) return;
  queue.push_back(operation);
  if (_ignoreShowHideState) return Confirm();
  // Each request restarts the wait. With the default 1.25 seconds, a second request 1 second after
  // the first puts the hiding off to 2.25 seconds after the first.
  RestartRoutine(_hiding, HideLater());
  _showHideState->Show();
}

void ResourceViewInteractive::Confirm() {
  const auto place = [this](Vec3 point) {
    return _positionCalculation ? _positionCalculation->CalculatePosition(point) : point;
  };
  // The queue is emptied before its operations run, so none is played twice and a request added
  // meanwhile waits for the next confirmation. Spends start before gains.
  for (const Operation& spend : std::exchange(_consumeOperations, {}))
    _resourceViewAnimation->Consume(spend.count, place(spend.point));
  for (const Operation& gain : std::exchange(_accrueOperations, {}))
    _resourceViewAnimation->Accrue(gain.count, place(gain.point));
}

Routine ResourceViewInteractive::HideLater() {
  co_await Seconds(_timeoutForHide);
  _showHideState->Hide();
}

namespace Other {

REGISTER(DiamondsAccrual);

void DiamondsAccrual::SetMainCamera() {
  _worldSpaceCamera = Camera::Main();
  // The calculation is optional; when there is one, it must be given the camera again whenever
  // this changes.
  if (_betweenCamerasPositionCalculation) _betweenCamerasPositionCalculation->From = _worldSpaceCamera;
}

void DiamondsAccrual::SetUICamera(Ref<Camera> camera) {
  _uiCamera = camera;
  if (_betweenCamerasPositionCalculation) _betweenCamerasPositionCalculation->To = camera;
}

}  // namespace Other
}  // namespace GameResources
