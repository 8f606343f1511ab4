// Moves a club's camera by itself: after what is dragged to the edge of the view, onto a doll who was set down, to
// wherever it is sent, and down a little while the doll panel is open. A glide of its own gives way to a finger: a
// swipe or a carry takes the camera over from wherever the glide has brought it.
#pragma once

#include "engine/animation/tween/tween.h"
#include "hub/location/cameras/camera_moving.h"

namespace Location {

class Activity;

class CameraFollow : public LocationCamera {
 public:
  AUTHORED(CameraFollow, LocationCamera, Y_OFFSET_TOLERANCE, X_OFFSET_TOLERANCE, OFFSET_Y_FOR_FIXING, yOffset);

  void Stop();
  void StartMove(Ref<Node> target, bool frezeYposition, bool needToFixOnTheEnd);
  void SetOnPos(Vec2 target, bool frezeYposition, bool useTween);
  // Glides there by itself, as a club opens in winter, or as near to it as the camera may look from.
  void GlideTo(Vec2 point, float seconds);
  // Follows it as if it were being dragged, and then centres on it.
  void MoveCamera(Ref<Node> target);
  void StartFix() { _mode = Mode::Centring; }
  void StartFix(Ref<Activity> target);  // only a doll is centred on

  void ShowPanelInTutorial() { Lower(); }
  void HidePanelInTutorial() { Raise(); }
  void SetSize(float size, bool useTween = true);
  void BackSize(bool useTween) { SetSize(_startSize, useTween); }

  static inline Event<> movementStop;  // StartMove has arrived

  float Y_OFFSET_TOLERANCE = 0, X_OFFSET_TOLERANCE = 0;  // how near an edge something must come to be followed
  float OFFSET_Y_FOR_FIXING = 0;                         // from a doll's feet up to the centre of the view
  float yOffset = 2;                                     // of the dip

 private:
  enum class Mode { Still, Following, Centring };

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

  Vec2 CentreOn(Vec2 target, bool keep_height) const;
  Vec2 FollowPoint(Vec2 target) const;
  void OnSwipe();
  void Lower();
  void Raise();

  Mode _mode = Mode::Still;
  Ref<Node> _moveTo, _memoriedObjectMoveTo;
  std::optional<float> _previousYPosition;  // while the view is lowered, or on its way back
  bool _panelShowed = false;
  float _startSize = 0;
  Tween _glide, _dip;
};

// Stands wherever another node does.
class UICameraFollow : public Component {
 public:
  AUTHORED(UICameraFollow, Component, _objFollow);

 private:
  void OnLateFrame() override { GetNode()->SetPosition(_objFollow->Position()); }

  Ref<Node> _objFollow;
};

}  // namespace Location
