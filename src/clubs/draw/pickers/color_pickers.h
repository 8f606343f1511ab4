// Colour pickers that stand in a room. A picker's node is its top left corner and its scale its size; its child
// "ColorPicker" shows the picture whose texels are the palette, and its child "Selector" marks the colour chosen.
// Only opaque texels that are not black can be chosen. Dragging a picker holds the room still.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "hub/location/cameras/drawing_camera_events.h"

namespace Location::DrawClub {

class AColorPicker : public Component {
 public:
  AUTHORED(AColorPicker, Component);

  static inline Event<>& startDrag = DrawingCameraEvents::pickerDragStarted;
  static inline Event<>& endDrag = DrawingCameraEvents::pickerDragEnded;

  static void PostEventStartDrag() { startDrag(); }
  static void PostEventEndDrag() { endDrag(); }
};

// What the ring and the rectangle share: a press on the picture selects it, and while the finger is held the
// selector follows it and chooses the texel under it.
class ATexelColorPicker : public AColorPicker {
 public:
  AUTHORED(ATexelColorPicker, AColorPicker);

  static constexpr float kSameColor = 9.99999944e-11f;  // a squared difference

  Event<> OnSubmit;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Color GetColor() const { return color; }
  bool IsSelected() const { return Selected; }
  // The texel of the picture under a world point, if the point lies on the picture.
  std::optional<IVec2> TexelAt(Vec2 world) const;
  Color TexelColor(IVec2 texel) const { return Data[size_t(texel.x + texel.y * _width)]; }
  // The picture's rectangle in the world.
  Rect PictureRect() const;

  std::vector<Color> Data;  // rows from the bottom
  bool Selected = false;
  Ref<Sprite> SpriteRenderer;
  Ref<Node> ColorPicker, Selector;
  Ref<Collider> Collider;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  // Puts the selector where the finger may choose, in the world.
  virtual void MoveSelector(Vec2 finger) = 0;
  virtual void Choose(Color chosen);

  Color color = kWhite;
  Ref<engine::Camera> Camera;

 private:
  bool PressedOnPicture() const;

  int _width = 0, _height = 0;
};

// A ring of colours: the selector runs round it.
class ColorPickerCircle : public ATexelColorPicker {
 public:
  AUTHORED(ColorPickerCircle, ATexelColorPicker, center, radius);

  Ref<Node> center;
  float radius = 0.4f;  // in the picker's own units

 protected:
  void MoveSelector(Vec2 finger) override;
};

// A rectangle of colours: the selector goes anywhere on it.
class ColorPickerSimple : public ATexelColorPicker {
 public:
  AUTHORED(ColorPickerSimple, ATexelColorPicker);

  Color OppositeColor() const { return oppositeColor; }

 protected:
  void MoveSelector(Vec2 finger) override;
  void Choose(Color chosen) override;

 private:
  Color oppositeColor = kWhite;
};

}  // namespace Location::DrawClub
