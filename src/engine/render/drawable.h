// The base of every component that shows something: where it sorts, its tint, its material and how masks cut it.
// A subclass says how far it reaches and submits its triangles; culling, sorting and masking are done for it.
#pragma once

#include "engine/render/batch.h"
#include "engine/render/picture.h"
#include "engine/render/sorting.h"

namespace engine {

class Camera;

NAMED_ENUM(Masking, None, Inside, Outside);

// The finish of one drawable. It is a plain value: changing it touches no other.
struct Material {
  RECORD(color, blend, depth, picture, tiling, offset);

  Color color;  // multiplies the drawable's own
  Blend blend = Blend::Normal;
  Depth depth = Depth::Ignored;
  // What lines, trails and meshes are covered with. It repeats.
  Asset<Picture> picture;
  Vec2 tiling{1, 1};
  Vec2 offset;

  const Page* GetPage() const;
};

class Drawable : public Component {
 public:
  AUTHORED(Drawable, Component, sorting_layer, order, color, material, masking);

  // A box around all that Draw submits, in the node's space. One that cannot say is never culled.
  virtual Rect LocalBounds() const { return kEverywhere; }
  // The same with its depth, for what reaches out of the node's plane: this is what is culled against a view.
  virtual Box LocalBox() const {
    const Rect bounds = LocalBounds();
    return {WithZ(bounds.min), WithZ(bounds.max)};
  }
  // The batch comes set to the node's transform, the colour and the material. Draw is not called in every frame, so
  // it must change nothing that play depends on.
  virtual void Draw(Batch& batch) = 0;
  // What it blends over solid things once they are drawn, such as soft edges and highlights, with the same settings
  // of the batch. Neighbours in the order that have some draw all their solid parts first and then all of this, so that
  // the two do not take turns in draw calls: only for what is tested against depth, which the order does not change.
  virtual bool DrawsOverSolids() const { return false; }
  virtual void DrawOverSolids(Batch& /*batch*/) {}

  // An overlay is drawn once, after all cameras, with screen pixels for world units.
  virtual bool IsOverlay() const { return false; }
  // The only camera that shows it, if it belongs to one.
  virtual Ref<Camera> OwnCamera() const { return {}; }
  // Whether its points are given in the world, whatever the node's transform.
  virtual bool IsInWorldSpace() const { return false; }

  const Mat4& DrawTransform() const;
  Rect Bounds() const;  // the upright box in the world
  // Whether a working camera has it in view at this moment, drawn or not.
  bool IsSeen() const;

  SortingLayer sorting_layer = SortingLayer::Default;
  int order = 0;
  Color color;
  Material material;
  Masking masking = Masking::None;

 protected:
  static constexpr Rect kEverywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};
};

// A base for components that want to know when the drawable on their node comes into view or leaves it.
class SightWatcher : public Component {
 public:
  AUTHORED(SightWatcher, Component);

 protected:
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  void OnDisabled() override { See(false); }

 private:
  void OnLateFrame() override;
  void See(bool seen);

  bool _seen = false;
};

}  // namespace engine
