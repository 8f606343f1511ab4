// Scrolls a club under a swiping finger. Swipes are forbidden while something is dragged or the camera is being moved.
#pragma once

#include "hub/location/location_controller.h"
#include "toolkit/patterns/subscriber.h"

namespace Location {

// The base of the two components that move a club's camera.
class LocationCamera : public Subscriber {
 public:
  AUTHORED(LocationCamera, Subscriber, speed);

  // Until it is given limits it goes by the scene's LocationController.
  void Initialize(Ref<ILocationPositionsLimitter> limitter) { _positionsLimitter = limitter; }

  float speed = 2;  // the share of the remaining way that it covers in a second

 protected:
  static constexpr float kDepth = -10;

  void OnCreated() override;
  Vec2 At() const { return GetNode()->Position(); }
  void PutAt(Vec2 point) { GetNode()->SetPosition(WithZ(point, kDepth)); }
  Vec2 Limited(Vec2 point) const { return ClampInto(point, _positionsLimitter->CameraArea()); }

 private:
  Ref<ILocationPositionsLimitter> _positionsLimitter;
};

class CameraMoving : public LocationCamera {
 public:
  AUTHORED(CameraMoving, LocationCamera);
  BINDABLE(Play, Stop);

  void Play() { Allow(true); }
  void Stop() { Allow(false); }
  // Ends the present swipe, and allows what it allowed.
  void StopParial() { _easing = _swiping = false; }
  void ChangeTargetPosition(Vec2 position) { _cameraPosition = _targetPosition = position; }

  static inline Event<> movementStart, movementStop;
  static inline Event<> fixEnd;  // it has come to rest after a swipe

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  void Allow(bool swipes);
  void StartSwipe();
  void Swipe();
  void EndSwipe();

  bool _canFollow = true, _swiping = false, _easing = false;
  Vec2 _hitPosition;  // on the screen
  Vec2 _cameraPosition, _targetPosition;
};

}  // namespace Location
