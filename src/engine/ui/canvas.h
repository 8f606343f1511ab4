// A canvas draws the interface nodes below it, in tree order, and lets fingers find them.
//
// An overlay lies over everything, and its world is the screen in pixels. A camera canvas floats before its camera and
// sorts among the sprites; a world canvas is an ordinary thing in the scene. The first two fill the screen, scaled so
// that `reference` always fits. A canvas inside another shares its space and has an order of its own.
// Disabled, it neither draws nor catches, but the components below it run on.
#pragma once

#include "engine/input/picking.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace engine {

NAMED_ENUM(CanvasSpace, overlay, camera, world);

// Something that a canvas shows.
class UiGraphic : public Component {
 public:
  AUTHORED(UiGraphic, Component, color, material, catches);

  // The batch comes set to the node's transform and the colour.
  virtual void Draw(Batch& batch) = 0;
  Ref<UiRect> GetRect() const { return _rect ? _rect : _rect = UiRect::Of(GetNode()); }

  Color color;
  Material material;
  bool catches = false;  // stops fingers within its rectangle

 protected:
  void OnCreated() override { GetRect(); }

 private:
  mutable Ref<UiRect> _rect;
};

// Fades, or shuts off from fingers, everything on and below its node.
class AlphaGroup : public Component {
 public:
  AUTHORED(AlphaGroup, Component, alpha, interactive, catches);

  float alpha = 1;
  bool interactive = true;  // false: its widgets still stop fingers, but ignore them
  bool catches = true;      // false: fingers go through
};

// Cuts what lies below its node to the node's rectangle, for the eye and for fingers.
class ClipRect : public Component {
 public:
  AUTHORED(ClipRect, Component);

 private:
  void OnCreated() override { UiRect::Of(GetNode()); }
};

class Canvas : public Drawable {
 public:
  AUTHORED(Canvas, Drawable, space, camera, distance, reference, match_height, catches);

  Canvas() { sorting_layer = SortingLayer::UI; }

  // The topmost node that catches fingers at a screen point, and all of them, topmost first.
  static Picked Pick(Vec2 screen);
  static std::vector<Picked> PickAll(Vec2 screen);
  static void RelayoutAll();

  const Canvas& Outermost() const;
  Ref<Camera> ViewCamera() const;  // none for an overlay
  float PixelsPerUnit() const;     // of a canvas that fills the screen
  void Relayout();

  void Draw(Batch& batch) override;
  bool IsOverlay() const override { return Outermost().space != CanvasSpace::world && !ViewCamera(); }
  Ref<Camera> OwnCamera() const override { return Outermost().space == CanvasSpace::camera ? ViewCamera() : nullptr; }

  CanvasSpace space = CanvasSpace::overlay;
  Ref<Camera> camera;  // none means the main one
  float distance = 10;
  Vec2 reference{1280, 720};
  std::optional<float> match_height;  // 0 scales by the width alone, 1 by the height
  bool catches = true;

 private:
  void OnCreated() override;
  bool IsShown() const;
  void FitToScreen(UiRect& rect) const;
  void DrawNode(Node& node, Batch& batch, Color tint, Mat4 squash) const;
  void PickBelow(Node& node, Vec2 screen, std::vector<Picked>& found) const;
};

}  // namespace engine
