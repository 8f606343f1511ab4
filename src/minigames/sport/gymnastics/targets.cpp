/*
 * Runs both kinds of target and brings each to Succeed or Fail, which hide the node and report its
 * place. A click target opens for taps and fails when its ring has drained. A drag target lays out
 * a path, and its handle follows the finger until it nears the end or the time is up. Both raise
 * CanClick when they become playable.
 */
#include "minigames/sport/gymnastics/targets.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "media/audio/audio_controller.h"

namespace Game::SportClub::Gymnastics {

REGISTER(ExerciseTarget);
REGISTER(ClickItem);
REGISTER(StartDragPoint);
REGISTER(Arrow);
REGISTER(ArrowHandler);
REGISTER(DragItem);

constexpr float kMoment = 0.1f;  // seconds
constexpr float kReach = 1, kHeldOpacity = 0.5f, kGoalProgress = 0.98f;
constexpr int kFewestDragHearts = 2, kMostDragHearts = 3;

void ExerciseTarget::Succeed(int hearts) {
  GetNode()->Deactivate();
  SuccessfulClick(GetNode()->Position(), hearts);
}

void ExerciseTarget::Fail() {
  GetNode()->Deactivate();
  FailClick(GetNode()->Position());
}

void ClickItem::Initialize(Asset<Picture> active, Asset<Picture> defaultSprite) {
  // The node's own sprite shows the default picture; the active one sits on a separate sprite that
  // ClickStartLogic switches on.
  Get<Sprite>()->picture = std::move(defaultSprite);
  _activeSprite->picture = std::move(active);
}

Routine ClickItem::ClickStartLogic() {
  // A scale time of 0.1 seconds or less, such as the default 0, skips the growth, and the ring
  // gets its final size directly below.
  if (_scaleTime > kMoment) {
    co_await Tween::Scale(_circle->GetNode(), Vec3(_scaleTo, 1), _scaleTime);
    co_await Seconds(kMoment);
  }
  _circle->GetNode()->SetLocalScale(_scaleTo);
  _activeSprite->GetNode()->Activate();
  // Until this is set, a press counts as a failure and a withdrawal is silent.
  _canTap = true;
  CanClick(GetNode()->Position());
  co_await _circle->FillTo(0, _waitForClickTime).Ease(Ease::Linear);
  Fail();
}

void StartDragPoint::ApplyPathOnLineRenderer(Ref<Node> final) {
  const Vec3 goal = final->LocalPosition();
  // All four points lie on one line, so the path is straight: for a goal at x = 4 they are at 0,
  // 1, 3 and 4.
  _cubicBezierSpline->controlPoints = {Vec3(0), goal * 0.25f, goal * 0.75f, goal};
  _lineRenderer->points = _pathPoints = _cubicBezierSpline->GetWorldPoints(_pointsNumber);
  GetNode()->SetPosition(_pathPoints.front());
}

Routine StartDragPoint::RunOutOfTime() {
  co_await _timeIndicator->FillTo(0, _duration).Ease(Ease::Linear);
  Fail();
}

void StartDragPoint::Grab(bool held) {
  // Called every frame, so the fade starts only when the state changes.
  if (std::exchange(_canDrag, held) != held) Tween::Fade(Get<Sprite>(), held ? kHeldOpacity : 1, kMoment);
}

void StartDragPoint::OnFrame() {
  if (!Input::PointerHeld() || _pathPoints.empty()) return Grab(false);
  const Vec2 finger = Camera::Main()->ScreenToWorld(Input::Pointer());
  const auto distance = [finger](Vec3 point) { return glm::distance(Vec2(point), finger); };
  // The finger must be within reach to take the handle, but once it is held, the finger may stray
  // any distance.
  if (!_canDrag && distance(GetNode()->Position()) >= kReach) return;
  Grab(true);

  const auto nearest = std::ranges::min_element(_pathPoints, {}, distance);
  GetNode()->SetPosition(*nearest);
  // With 100 points, index 97 gives 0.9798 and index 98 gives 0.9899, so the last point but one is
  // enough. The path needs at least two points, or this divides by zero.
  const float progress = static_cast<float>(nearest - _pathPoints.begin()) / static_cast<float>(_pathPoints.size() - 1);
  if (progress < kGoalProgress) return;
  AudioController::PlaySound("SFX_ice_cream_cloud_whoosh_out");
  Complete();
}

Routine Arrow::Blink() {
  for (bool lit = true;; lit = !lit) {
    _spriteRenderer->picture = lit ? _highlight : _default;
    co_await Seconds(_highlightDuration);
  }
}

void ArrowHandler::Initialize(Vec3 finish) {
  const Vec3 start = GetNode()->Position();
  GetNode()->SetAngle(glm::degrees(std::atan2(finish.y - start.y, finish.x - start.x)));
  // Five arrows stand at 0, 0.25, 0.5, 0.75 and 1 of the way, both ends included.
  for (size_t i = 0; i < _arrows.size(); ++i)
    _arrows[i]->GetNode()->SetPosition(
        Lerp(start, finish, static_cast<float>(i) / static_cast<float>(_arrows.size() - 1)));
}

void DragItem::SetFinalPosition(Ref<Node> finalPosition) {
  // Placed first, because the path is built from this node's local position.
  _finalItem->GetNode()->SetPosition(finalPosition->Position());
  _startdragPoint->ApplyPathOnLineRenderer(_finalItem->GetNode());
  _arrowHandler->Initialize(finalPosition->Position());
  // The upper bound is exclusive, so this gives 2 or 3 hearts.
  _startdragPoint->Complete.Add(this, [this] { Succeed(Random::Int(kFewestDragHearts, kMostDragHearts + 1)); });
  _startdragPoint->Fail.Add(this, [this] { Fail(); });
  CanClick(GetNode()->Position());
  _startdragPoint->Begin();
}

}  // namespace Game::SportClub::Gymnastics
