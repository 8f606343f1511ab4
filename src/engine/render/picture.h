// A picture is a piece of a page with a size in world units and a pivot: what sprites, images and skeletons show.
// Cooked pictures lose their clear margins in the atlas but keep their whole size.
#pragma once

#include <string>
#include <vector>

#include "engine/content/catalog.h"
#include "engine/render/page.h"

namespace engine {

class Texture;

inline constexpr float kPixelsPerUnit = 100;

class Picture {
 public:
  static constexpr std::string_view kContentKind = "picture";
  static Asset<Picture> Load(const ContentEntry& entry);
  // Shows a texture, and follows its changes. The pivot is a fraction of the size, from the bottom left.
  static Asset<Picture> Of(Asset<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixels_per_unit = kPixelsPerUnit);
  // Shows a rectangle of a texture, in texels from its bottom left, and follows its changes. Pictures of one texture
  // share its page, and so a draw call: many small pictures made at run time can lie on one texture.
  static Asset<Picture> Of(Asset<Texture> texture, const Rect& area, Vec2 pivot = {0.5f, 0.5f},
                           float pixels_per_unit = kPixelsPerUnit);

  const std::string& Name() const { return _name; }  // in the catalog; empty for a texture's
  std::string_view ShortName() const { return std::string_view(_name).substr(_name.rfind('/') + 1); }
  Vec2 Size() const { return _size; }
  Vec2 Pivot() const { return _pivot; }
  Rect Bounds() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }  // around the pivot
  // The margins that keep their size when it is sliced: left, bottom, right, top, in units.
  Vec4 Border() const { return _border; }
  bool IsOpaque() const { return _opaque; }
  // The edge of its largest opaque patch, in units round the pivot, as its drawing asked the cooker to trace it
  // (`outline="32"`): what a PolygonCollider takes. Empty if it was not traced.
  const std::vector<Vec2>& Outline() const { return _outline; }

  // For those who build their own triangles: the page, the part of the picture that it holds (as fractions of the
  // size, and around the pivot), and the texture coordinates of that part's bottom left and top right corners.
  const Page& GetPage() const { return *_page; }
  const Rect& Trim() const { return _trim; }
  const Rect& TrimmedBounds() const { return _trimmed_bounds; }
  const Rect& Uv() const { return _uv; }
  // The texture coordinates of a point given as fractions of the size. Meaningful within the trim.
  Vec2 UvAt(Vec2 fraction) const { return _uv.min + (fraction - _trim.min) / _trim.Size() * _uv.Size(); }

  // The whole picture as a texture of its own, made on first use and shared: Copy() it before writing.
  const Asset<Texture>& AsTexture() const;

 private:
  Asset<Texture> CutFromPage() const;

  Asset<Page> _page;
  Rect _uv{{0, 0}, {1, 1}}, _trimmed_bounds, _trim{{0, 0}, {1, 1}};
  bool _opaque = false;
  Vec2 _size, _pivot;
  Vec4 _border;
  std::vector<Vec2> _outline;
  std::string _name;
  mutable Asset<Texture> _texture;
};

}  // namespace engine
