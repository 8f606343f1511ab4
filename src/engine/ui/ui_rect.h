// The rectangle of an interface node, in canvas units (1280 by 720 fit on the screen), y up.
//
// It hangs on its parent's rectangle by an anchor: `UiRect: {anchor: top_left, at: [70, -70], size: [96, 96]}`. The
// node has a real position all the while; moving the node moves `at`, and the other way round. Without a size it is as
// large as what it shows. Along an axis on which the anchor stretches, `size` is added to the parent's.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

// Fractions of the parent's rectangle. In content: center, top, bottom_left..., fill, fill_top, fill_left...,
// fill_across, fill_down, or [x, y], or [left, bottom, right, top].
struct Anchor {
  Vec2 min{0.5f}, max{0.5f};

  static Anchor Fill() { return {Vec2(0), Vec2(1)}; }
  static Anchor At(Vec2 point) { return {point, point}; }
};

template <>
struct Coding<Anchor> {
  static void Read(Anchor& anchor, const Data& data, FieldReader&);
  static Data Write(const Anchor& anchor, const FieldWriter&);
};

// A component that knows how much room it needs.
class UiContent {
 public:
  virtual ~UiContent() = default;
  virtual std::optional<Vec2> NaturalSize() = 0;
  // For what wraps: the height that it needs when its width is given.
  virtual std::optional<float> HeightAt(float /*width*/) { return std::nullopt; }
  // Called once the node's own rectangle is settled, before its children's.
  virtual void Arrange() {}
};

class UiRect : public Component {
 public:
  AUTHORED(UiRect, Component, _anchor, _pivot, _at, _size, catches, _placed_at);

  // A widget that stands on a node without one gets a centred one.
  static Ref<UiRect> Of(const Ref<Node>& node);

  Anchor GetAnchor() const { return _anchor; }
  void SetAnchor(Anchor anchor);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  // The pivot's distance from the anchor.
  Vec2 At();
  void SetAt(Vec2 at);
  Tween SlideTo(Vec2 at, float seconds);  // its target is this rectangle
  // Its size less what it takes from a stretching anchor. Negative on an unstretched axis means "as needed".
  Vec2 OwnSize();
  void SetSize(Vec2 size);
  // How far the bottom left and top right corners lie from the anchor's.
  Rect Offsets();
  void SetOffsets(Rect offsets);

  Rect Area();  // around the pivot
  Vec2 Size() { return Area().Size(); }
  Rect WorldArea();  // the upright box

  // The camera that it is seen through; none on an overlay, whose world is the screen.
  Ref<Camera> ViewCamera() const;
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 ScreenToLocal(Vec2 screen) const { return RawNode().ToLocal(ScreenToWorld(screen)); }
  Vec2 LocalToScreen(Vec2 local) const;
  bool ContainsScreenPoint(Vec2 screen);

  // Places it and all below it now. Happens by itself after each change made here, and once in every frame.
  void Relayout();
  void OnFieldsChanged() override { Relayout(); }

  bool catches = false;  // stops fingers even where it shows nothing
  // How a widget answers a finger. Only the eye sees these, so they never fight with a tween on the node.
  float squash = 1;
  Color shade;

 private:
  friend class Canvas;
  friend class Layout;

  void OnCreated() override { Relayout(); }
  void OnAncestryChanged() override { Relayout(); }
  Rect ParentArea() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void NoticeMove(const Rect& parent);
  void Place(const Rect& parent, Inactive inactive);
  static void PlaceChildren(Node& node, const Rect& area, Inactive inactive);

  Anchor _anchor;
  Vec2 _pivot{0.5f};
  Vec2 _at;
  std::optional<Vec2> _size;
  std::optional<Vec2> _placed_at;  // where it last put its node; a field so that copies know it too
  std::optional<Rect> _area;
};

// Shrinks its node's rectangle to the part of the screen that no notch hides. For a child of the canvas.
class SafeArea : public Component {
 public:
  AUTHORED(SafeArea, Component);

 private:
  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;

  Rect _applied;
};

}  // namespace engine
