// Paints a figure with a finger: while the finger is down a trail in the paint colour follows it over the figure,
// kept within the figure's bounds and a margin, and when painting ends the figure takes the trail's colour. It can
// also tint the figure slowly, as the spray machine does by itself.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "hub/location/cameras/drawing_camera_events.h"

namespace Location::DrawClub {

class PaintingProcess : public Component {
 public:
  AUTHORED(PaintingProcess, Component, trailTemplate, targetSprite, currentSize, margin, offset);

  // The room holds still while a stroke runs.
  static inline Event<>& startPaint = DrawingCameraEvents::paintStarted;
  static inline Event<>& endPaint = DrawingCameraEvents::paintEnded;

  static constexpr float kTrailAlpha = 0.5f;
  static constexpr float kSameColor = 9.99999944e-11f;  // a squared difference

  void SetBoundsPositions();
  // Arms the finger; the stroke begins once the finger is within the bounds.
  void StartPaint();
  void FinishPaint();
  // The figure takes the colour that the trail was drawn with.
  void FinishColor();
  void SetColor(Color color);
  void Colored(float time);
  void BreakColored() { coloring.Kill(); }
  void SetColorToGradient(Color color);
  void SetSize(float size);
  Ref<Node> TryGetTrail() const;

  bool IsOnReposition() const { return isOnReposition; }
  void SetOnReposition(bool on) { isOnReposition = on; }
  bool IsPainting() const { return painingStarted; }
  Rect Bounds() const { return {{minX, minY}, {maxX, maxY}}; }
  Color TargetColor() const { return targetColor; }

  Ref<Node> trailTemplate;  // with a Trail
  Ref<Sprite> targetSprite;
  float currentSize = 1;  // the trail is a tenth of it wide
  float margin = 0;
  float offset = 0;  // taken from the finger's x

  bool trailCreated = false, isInternalInput = false, isOnReposition = false;

 private:
  void OnCreated() override;
  void OnFrame() override;
  Vec2 Finger() const;

  Tween coloring;
  Ref<Trail> trailRenderer;
  Ref<Node> trailObject, trailsHolder;
  Ref<Camera> mainCamera;
  Color targetColor = kWhite;
  float maxX = 0, maxY = 0, minX = 0, minY = 0;
  bool painingStarted = false;
};

}  // namespace Location::DrawClub
