// The views of the pool: the play camera, the minimap, and the signs for swimmers who are out of sight.
#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace VuvuZedu::Snake {

class ObserverCamera : public Component {
 public:
  AUTHORED(ObserverCamera, Component, _camera, _offsetInPlay, _minX, _maxX, _minY, _maxY, _smoothing, _startPosition);

  void Init(Ref<Node> target) { _target = target; }
  void Stop() { _target = nullptr; }
  void MoveToStartPosition() { GetNode()->SetPosition(Vec2(_startPosition->Position())); }
  void ChangeMinY();  // zooms to the size for play

 private:
  void OnLateFrame() override;

  Ref<Camera> _camera;
  float _offsetInPlay = 0, _minX = 0, _maxX = 0, _minY = 0, _maxY = 0, _smoothing = 0.85f;
  Ref<Node> _startPosition, _target;
};

// Follows its target within a box round the middle of the pool.
class MiniMap : public Component {
 public:
  AUTHORED(MiniMap, Component, _borderX, _borderY, _target);

 private:
  void OnLateFrame() override;

  float _borderX = 0, _borderY = 0;
  Ref<Node> _target;
};

// Has a camera draw into this widget of an overlay, for as long as the widget shows.
class CameraWindow : public Component {
 public:
  AUTHORED(CameraWindow, Component, _camera);

 private:
  void OnLateFrame() override;

  Ref<Camera> _camera;
};

// Keeps the box collider of a camera's child a margin inside the view, for the indicators' rays to hit.
class ViewEdge : public Component {
 public:
  AUTHORED(ViewEdge, Component, _margin);

 private:
  void OnLateFrame() override;

  float _margin = 0;
};

// Marks on the edge of the view where a swimmer is whom no camera sees.
class EnemyIndicator : public Component {
 public:
  AUTHORED(EnemyIndicator, Component, _indicator, _renderer, _edgeLayer);

 private:
  void OnFrame() override;

  Ref<Node> _indicator;
  Ref<Drawable> _renderer;
  LayerMask _edgeLayer;
};

}  // namespace VuvuZedu::Snake
