// What a finger leaves on the paper: a line, a line of a repeating picture, a spray of dabs, or a sticker. Each item
// follows the one finger that made it, through its own touch holder, until that finger lifts.
#pragma once

#include "engine/prelude.h"
#include "engine/render/line.h"
#include "toolkit/splines/curved_line_renderer.h"

namespace FreePainting {

NAMED_ENUM(BrushType, Line, Spray);

// Marks the colliders that cover the paper.
class DrawArea : public Component {
 public:
  AUTHORED(DrawArea, Component);

  static bool CheckIsInArea(Vec2 worldPos);
};

// Follows one finger: where it moves, and where it lifts. It stops for good once that finger has lifted.
class TouchHolder : public Component {
 public:
  AUTHORED(TouchHolder, Component, fingerId, isEnabled);

  void SetTouchNumber(int number) { fingerId = number; }
  void SetEnableDisable(bool enable) { isEnabled = enable; }
  void SetCamera(Ref<Camera> camera) { curCamera = camera; }

  Event<Vec2> OnMoved, OnEnded;
  // Whenever any holder's finger lifts.
  static inline Event<Vec2> OnSEnded;

  int fingerId = -1;
  bool isEnabled = true;

 private:
  void OnFrame() override;
  Vec2 ToWorld(Vec2 screen) const;

  Ref<Camera> curCamera;
};

class PaintingInstrumentBase : public Component {
 public:
  AUTHORED(PaintingInstrumentBase, Component);

  void SetTouchHolder(Ref<TouchHolder> holder);
  // On top of each renderer's own order in the template.
  void SetSortingOrder(int order);
  void SetUndo();

  virtual void TouchPhaseBegan() {}
  virtual void TouchHolder_OnMoved(Vec2 /*worldPos*/) {}
  virtual void TouchHolder_OnEnded(Vec2 /*worldPos*/) {}
  virtual void SetColor(Color value) { color = value; }
  virtual void SetSprite(Asset<Picture> value) { sprite = value; }
  virtual void SetSize(float size) { currentSize = size; }

  Ref<TouchHolder> touchHolder;
  bool isUndoed = false;
  Color color;
  Asset<Picture> sprite;
  float currentSize = 1;
  int sortingOrder = 0;

 protected:
  void OnDisabled() override;
};

// A smooth line through the points of the finger's path.
class PaintingLine : public PaintingInstrumentBase {
 public:
  AUTHORED(PaintingLine, PaintingInstrumentBase, isInternalInput);

  static constexpr std::string_view kDrawingSound = "SFX_drawing_loop";

  void TouchHolder_OnMoved(Vec2 worldPos) override;
  void TouchHolder_OnEnded(Vec2 worldPos) override;
  void SetColor(Color value) override;
  void SetSize(float size) override;
  // A point of the line, where it lies on the paper.
  virtual void Draw(Vec2 worldPos);

  int Points() const { return counter; }
  Ref<CurvedLineRenderer> Curve() const { return curvedLineRenderer; }

  bool isInternalInput = false;  // draws under the pointer by itself, without a holder

 protected:
  void OnCreated() override;
  void OnFrame() override;

  Ref<CurvedLineRenderer> curvedLineRenderer;
  Ref<Line> lineRenderer;
  Ref<Camera> mainCamera;
  int counter = 0;
};

// A line of a picture repeated once for every line width of its length, tinted.
class PaintingTiledLine : public PaintingLine {
 public:
  AUTHORED(PaintingTiledLine, PaintingLine);

  void SetColor(Color value) override;
  void Draw(Vec2 worldPos) override;
};

// A dab of the chosen colour's spray wherever the finger moves.
class PaintingSpray : public PaintingInstrumentBase {
 public:
  AUTHORED(PaintingSpray, PaintingInstrumentBase, srcSprayObj);

  static constexpr std::string_view kSpraySound = "SFX_spray_paint_loop";

  void TouchHolder_OnMoved(Vec2 worldPos) override;
  void TouchHolder_OnEnded(Vec2 worldPos) override;
  void Draw(Vec2 worldPos);
  int Dabs() const { return _dabs; }

 private:
  Ref<Node> srcSprayObj;
  int _dabs = 0;
};

}  // namespace FreePainting
