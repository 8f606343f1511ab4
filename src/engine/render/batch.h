// The batch gathers what one view shows, back to front, and merges neighbours that share a page into one draw call.
// Everything that draws does so through it. It only records: the device draws the list afterwards, so pages must
// stay alive until the view is done.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/render/device/draw_list.h"

namespace engine {

class Picture;

// How a colour meets what is already there.
NAMED_ENUM(Blend, Normal, Additive, Multiply);

// How a picture covers an area of another size. Both Sliced and Tiled keep the size of the border.
NAMED_ENUM(Fit, Stretched, Sliced, Tiled);

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

class Batch {
 public:
  // Starts afresh. `projection` takes world points to the viewport, which is in pixels of the target.
  void Begin(const Mat4& projection, Rect viewport);
  const DrawList& List() const { return _list; }

  // What is submitted from now on is moved, tinted and blended so. A drawable starts with its node's transform,
  // its colour and its material; pass Mat4() to submit world points.
  void SetTransform(const Mat4& local_to_world) { _transform = local_to_world; }
  const Mat4& Transform() const { return _transform; }
  void SetTint(Color tint) { _tint = tint; }
  Color Tint() const { return _tint; }
  void SetBlend(Blend blend) { _blend = blend; }
  void SetDepth(Depth depth) { _depth = depth; }

  // Cuts what follows to the upright box around `area`, within any earlier clip.
  void PushClip(const Rect& area);
  void PopClip() { _clips.pop_back(); }
  // Whether any of `area` can show, given the transform, the view and the clips.
  bool Shows(const Rect& area) const;
  // How many pixels a unit covers near a point, under the transform: for sharp text and feathered edges.
  float PixelsPerUnit(Vec3 point = {}) const;
  // How many pixels a unit of the world covers at a point of it, whatever the transform.
  float PixelsPerWorldUnit(Vec3 world) const { return ZoomAt(world); }

  // A picture at its own size, with its pivot on the origin.
  void Add(const Picture& picture, Color color = kWhite);
  // A picture over an area. `picture_scale` is how many local units one of the picture's takes in borders and tiles.
  void Add(const Picture& picture, const Rect& area, Color color = kWhite, Fit fit = Fit::Stretched,
           float picture_scale = 1);
  // A picture whose TrimmedBounds() go to the corners: bottom left, bottom right, top right, top left.
  void Add(const Picture& picture, const std::array<Vec3, 4>& corners, Color color = kWhite);

  // Without a page these draw plain colour. `uv` holds the coordinates of the bottom left and top right corners.
  void AddRect(const Page* page, const Rect& area, const Rect& uv, Color color = kWhite);
  void AddQuad(const Page* page, const std::array<Vec3, 4>& corners, const Rect& uv, Color color = kWhite);
  void AddTriangles(const Page* page, std::span<const Vertex> vertices, std::span<const int> indices);
  // A convex polygon, or any that can be seen whole from its first vertex.
  void AddFan(const Page* page, std::span<const Vertex> vertices);

  // For the renderer, once a view is submitted: a call joins an earlier one of the same settings when nothing drawn
  // between them overlaps it, so that pictures of two pages that take turns without touching need two calls in all.
  // Masks, depth and the list's cover keep their order.
  void Regroup();
  // For the renderer. BeginMask wipes the mask and makes what follows its shape; SetMasking ends that.
  void BeginMask();
  void ClearClips() { _clips.resize(1); }
  void SetMasking(MaskRole role) { _mask_role = role; }

 private:
  Vec3 ToWorld(Vec3 p) const { return _transform[0] * p.x + _transform[1] * p.y + _transform[2] * p.z + _transform[3]; }
  Rect ToPixels(const Rect& area) const;
  float ZoomAt(Vec3 world) const;
  Pixel Ink(Color color) const;
  bool Covers(const Picture& picture, const Rect& area, Color color) const;
  void PutRect(const Page* page, const Rect& area, const Rect& uv, Color color, bool covers);
  void PutQuad(const Page* page, const std::array<Vec3, 4>& world, const Rect& uv, Color color, bool covers);
  // Whether an opaque quad just put hides all of the viewport.
  bool HidesTheView(const std::array<Vec3, 4>& world) const;
  uint32_t PutVertices(std::span<const Vertex> vertices);
  // Room for indices in a call that draws from `page` with the present settings.
  uint32_t* PutIndices(const Page* page, size_t count, bool covers = false);

  // Asks for the reduced copies of the present call's page if this edge needs them. They are slower to draw from.
  void NoteShrinking(const PackedVertex& from, const PackedVertex& to);
  void NoteLayers(float least_u, float most_u);

  Rect PixelBoxOf(const DrawCall& call) const;

  // What a regrouping call joins.
  struct Group {
    size_t first_call, last_call;
    Rect box;
    bool keeps_place;
  };

  DrawList _list;
  // Refilled by every regrouping, to keep their memory.
  std::vector<Group> _groups;
  std::vector<int> _next_in_group;
  std::vector<DrawCall> _regrouped_calls;
  Scratch<uint32_t> _regrouped_indices;
  float _zoom = 0;  // pixels to a world unit, one unit from the eye
  Mat4 _transform;
  Color _tint;
  Blend _blend = Blend::Normal;
  Depth _depth = Depth::Ignored;
  MaskRole _mask_role = MaskRole::None;
  std::vector<Rect> _clips;  // in whole pixels; the first is the viewport
};

}  // namespace engine
