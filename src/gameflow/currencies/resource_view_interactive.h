// An animated currency counter. Requests are broadcast, so that code that pays or spends needs to know of no counter.
// The templates gameflow/diamond_counter and gameflow/snowflake_counter have all of its parts.
#pragma once

#include "engine/animation/tween/tween.h"
#include "gameflow/currencies/resource.h"
#include "toolkit/cameras/camera_components.h"

namespace engine {
class AlphaGroup;
}

namespace GameResources {

class ResourceView;
class ResourceViewAnimation;

// Slides its node on and off the screen.
class ShowHideState : public Component {
 public:
  AUTHORED(ShowHideState, Component, _visiblePosition, _hiddenPosition, _duration);
  BINDABLE(Show, Hide);
  enum class State { Visible, Hidden };

  void Show();
  void Hide();
  State CurrentState() const { return _state; }

  Event<State> OnStateChanged;  // at the end of every slide

 private:
  Tween Slide(Vec2 to, State state);

  Vec2 _visiblePosition, _hiddenPosition;
  float _duration = 0.25f;
  State _state = State::Visible;
  Tween _showTween, _hideTween;
};

class ResourceViewInteractive : public Component {
 public:
  AUTHORED(ResourceViewInteractive, Component, _positionCalculation, _ignoreShowHideState, _timeoutForHide);

  // Call these after changing the count, with the point in the world that the icons come from or go to.
  static void Accrue(int count, ResourceType resourceType, Vec3 spawnPosition);
  static void Consume(int count, ResourceType resourceType, Vec3 target);
  // The same for a node, which may also stand on an overlay.
  static void Accrue(int count, ResourceType resourceType, Ref<Node> source);
  static void Consume(int count, ResourceType resourceType, Ref<Node> target);

  static inline Event<int, ResourceType, Vec3> OnCallConsume, OnCallAccrue;

 private:
  struct Operation {
    int count;
    Vec3 point;
  };

  void OnCreated() override;
  void OnDisabled() override { _hiding.Stop(); }
  void Request(std::vector<Operation>& queue, ResourceType resourceType, Operation operation);
  void Confirm();
  Routine HideLater();

  Ref<Game::Scripts::Common::PositionCalculation> _positionCalculation;
  bool _ignoreShowHideState = false;
  float _timeoutForHide = 1.25f;
  std::vector<Operation> _consumeOperations, _accrueOperations;
  Ref<ResourceViewAnimation> _resourceViewAnimation;
  Ref<ShowHideState> _showHideState;
  Ref<ResourceView> _resourceView;
  RoutineHandle _hiding;
};

namespace Other {

// Tells a club's diamond panel which cameras its icons fly between.
class DiamondsAccrual : public Component {
 public:
  AUTHORED(DiamondsAccrual, Component, _worldSpaceCamera, _uiCamera, _betweenCamerasPositionCalculation, canvasGroup);

  void SetMainCamera();
  void SetUICamera(Ref<Camera> camera);  // none for a panel on an overlay
  Ref<AlphaGroup> GetCanvasGroup() const { return canvasGroup; }

 private:
  Ref<Camera> _worldSpaceCamera, _uiCamera;
  Ref<Game::Scripts::Common::BetweenCamerasPositionCalculation> _betweenCamerasPositionCalculation;
  Ref<AlphaGroup> canvasGroup;
};

}  // namespace Other
}  // namespace GameResources
