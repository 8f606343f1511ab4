/*
 * Collects pictures, rectangles, triangles and fans as vertices, indices and draw calls in one
 * draw list, so that few calls draw many things. Begin resets the list and the state that later
 * calls read: transform, tint, blend, depth, mask role and the stack of clips. Shapes are turned
 * into world space as they are added, and PutIndices opens a draw call only where the state
 * differs from the last one's. The Note methods then write to that last call, so they must run
 * after PutIndices. Regroup works on the finished list, joining calls of equal state where the
 * order of drawing cannot show.
 */
#include "engine/render/batch.h"

#include "engine/render/picture.h"

namespace engine {
namespace {

// Drawing without blending is faster but ends the draw call, so it pays only for large pictures.
constexpr float kLeastUnblendedPixels = 200 * 200;
constexpr float kLeastTexelsPerPixel = 1;
// Holds for each axis, so a picture tiled both ways makes at most 256 × 256 middle quads. Past the
// limit the tiles grow longer to fill the area.
constexpr int kMostTilesAcross = 256;
// How many calls back one may move to join another: the search costs more than a call beyond that.
constexpr size_t kLookBack = 8;
// Stands for a box that is unknown or must not be passed: it overlaps whatever it is compared
// with.
constexpr Rect kAnywhere{Vec2(-INFINITY), Vec2(INFINITY)};

// A stretch of one axis of an area, and the stretch of the picture, in fractions of its size, that it shows.
struct Strip {
  float from, to, source_from, source_to;
};

// Cuts one axis of an area into its two borders and the middle, leaving out what the atlas does not hold.
std::vector<Strip> CutAxis(const Picture& picture, int axis, const Rect& area, Fit fit, float scale) {
  std::vector<Strip> strips;
  // Narrows a stretch to the part inside the picture's trim and shortens its place in the area by
  // the same share, so what remains does not shift.
  const auto add = [&](float from, float to, float source_from, float source_to) {
    const float low = std::max(source_from, picture.Trim().min[axis]);
    const float high = std::min(source_to, picture.Trim().max[axis]);
    if (from == to || low > high) return;
    // Where the borders use up the whole picture, the middle is a single line of it. Unlerp would
    // divide by zero there, so the line is spread over the whole stretch.
    if (source_from == source_to) return strips.push_back({from, to, low, high});
    strips.push_back({Lerp(from, to, Unlerp(source_from, source_to, low)),
                      Lerp(from, to, Unlerp(source_from, source_to, high)), low, high});
  };

  const float start = area.min[axis], end = area.max[axis], length = std::abs(end - start);
  const float size = picture.Size()[axis];
  const Vec2 border(picture.Border()[axis], picture.Border()[axis + 2]);
  const float both_borders = (border[0] + border[1]) * scale;
  // The sign lets an area run backwards, which mirrors the picture. Borders too long for the area
  // shrink together: 10 and 30 in a length of 20 become 5 and 15, and nothing is left for the
  // middle.
  const Vec2 margin = border * scale * SignOf(end - start) * (both_borders > length ? length / both_borders : 1);
  const float inner_start = start + margin[0], inner_end = end - margin[1];
  const float source_start = border[0] / size, source_end = std::max(source_start, 1 - border[1] / size);

  add(start, inner_start, 0, source_start);
  const float tile = size * scale - both_borders;
  // The count may be a fraction, and is negative when tiled borders exceed the length, in which
  // case the loop adds no middle at all.
  const float tiles =
      fit == Fit::Tiled && tile > 0 ? std::min<float>((length - both_borders) / tile, kMostTilesAcross) : 1;
  // With 2.5 tiles the starts lie at 0, 0.4 and 0.8 of the middle, and the last tile shows half of
  // its source. This counts on Lerp holding its fraction within 0 and 1: the first tile passes 2.5
  // for its source, and the last one 3 / 2.5 for its end.
  for (float i = 0; i < tiles; ++i) {
    add(Lerp(inner_start, inner_end, i / tiles), Lerp(inner_start, inner_end, (i + 1) / tiles), source_start,
        Lerp(source_start, source_end, tiles - i));
  }
  add(inner_end, end, source_end, 1);
  return strips;
}

}  // namespace

void Batch::Begin(const Mat4& projection, Rect viewport) {
  _list.projection = projection;
  _list.viewport = viewport;
  _list.vertices.Clear();
  _list.indices.Clear();
  _list.calls.clear();
  _list.cover.reset();
  // Pixels per world unit where the projected w is 1; ZoomAt divides it by the real w. An upright
  // orthographic view 10 units high has 0.2 in that row, so on 1080 pixels the zoom is 0.2 * 540 =
  // 108.
  _zoom = glm::length(Vec3(projection[0].y, projection[1].y, projection[2].y)) * viewport.Height() / 2;
  // The viewport lies at the bottom of the stack, as PushClip, Shows and PutIndices read the
  // innermost clip without asking whether there is one.
  _clips = {viewport};
  _transform = Mat4();
  _tint = kWhite;
  _blend = Blend::Normal;
  _depth = Depth::Ignored;
  _mask_role = MaskRole::None;
}

// All four corners are projected, because under a turned transform two of them do not bound the
// rest. When one lies behind the eye the answer is the whole viewport: too large rather than too
// small, so nothing visible is dropped.
Rect Batch::ToPixels(const Rect& area) const {
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    const Vec4 projected = _list.projection * Vec4(ToWorld(WithZ(corner)), 1);
    if (projected.w <= 0) return _list.viewport;  // reaches behind the eye
    box = box.Including(_list.viewport.Center() + Vec2(projected) / projected.w * _list.viewport.Size() / 2.f);
  }
  return box;
}

// Clips lie on whole pixels and never reach beyond the enclosing one. An area wholly outside
// collapses onto its edge: 150 to 200 within 0 to 100 becomes 100 to 100, which is empty.
void Batch::PushClip(const Rect& area) {
  const Rect box = ToPixels(area), outer = _clips.back();
  _clips.push_back(
      {glm::clamp(glm::round(box.min), outer.min, outer.max), glm::clamp(glm::round(box.max), outer.min, outer.max)});
}

bool Batch::Shows(const Rect& area) const { return ToPixels(area).Overlaps(_clips.back()); }

float Batch::ZoomAt(Vec3 world) const {
  const Mat4& m = _list.projection;
  // The sum is the w that the projection gives this point. The lower bound keeps points at or
  // behind the eye from dividing by zero or turning the zoom negative.
  return _zoom / std::max(1e-3f, m[0].w * world.x + m[1].w * world.y + m[2].w * world.z + m[3].w);
}

float Batch::PixelsPerUnit(Vec3 point) const {
  return ZoomAt(ToWorld(point)) * std::max(glm::length(_transform[0]), glm::length(_transform[1]));
}

void Batch::Add(const Picture& picture, Color color) {
  const Rect& area = picture.TrimmedBounds();
  PutRect(&picture.GetPage(), area, picture.Uv(), color, Covers(picture, area, color));
}

void Batch::Add(const Picture& picture, const Rect& area, Color color, Fit fit, float picture_scale) {
  // Decided once for the whole area, before it is cut: the single pieces could be too small to
  // pass, though together they are worth drawing unblended.
  const bool covers = Covers(picture, area, color);
  if (fit == Fit::Stretched) {
    // The trim is in fractions of the picture, so one of 0.25 to 0.75 on an area from 0 to 200
    // fills 50 to 150. Borders play no part when stretching.
    const Rect held{area.min + picture.Trim().min * area.Size(), area.min + picture.Trim().max * area.Size()};
    return PutRect(&picture.GetPage(), held, picture.Uv(), color, covers);
  }
  const std::vector<Strip> columns = CutAxis(picture, 0, area, fit, picture_scale);
  for (const Strip& row : CutAxis(picture, 1, area, fit, picture_scale)) {
    for (const Strip& column : columns) {
      const Rect uv{picture.UvAt({column.source_from, row.source_from}),
                    picture.UvAt({column.source_to, row.source_to})};
      // Each corner is transformed by itself, so that neighbours agree on it to the last bit and leave no crack.
      PutQuad(&picture.GetPage(),
              {ToWorld({column.from, row.from, 0}), ToWorld({column.to, row.from, 0}), ToWorld({column.to, row.to, 0}),
               ToWorld({column.from, row.to, 0})},
              uv, color, covers);
    }
  }
}

void Batch::Add(const Picture& picture, const std::array<Vec3, 4>& corners, Color color) {
  AddQuad(&picture.GetPage(), corners, picture.Uv(), color);
}

void Batch::AddRect(const Page* page, const Rect& area, const Rect& uv, Color color) {
  PutRect(page, area, uv, color, false);
}

void Batch::AddQuad(const Page* page, const std::array<Vec3, 4>& corners, const Rect& uv, Color color) {
  PutQuad(page, {ToWorld(corners[0]), ToWorld(corners[1]), ToWorld(corners[2]), ToWorld(corners[3])}, uv, color, false);
}

void Batch::AddTriangles(const Page* page, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (indices.size() < 3) return;
  // The cast makes a negative index huge, so one comparison catches both ends. The test runs
  // before anything is stored, so a throw leaves the list as it was.
  if (std::ranges::any_of(indices, [&](int index) { return size_t(index) >= vertices.size(); })) {
    throw std::out_of_range("a triangle names a vertex that is not there");
  }
  const uint32_t first = PutVertices(vertices);
  // Indices left over after the last whole triangle are ignored: of 8, the first 6 are used.
  const size_t count = indices.size() / 3 * 3;
  std::ranges::transform(indices.first(count), PutIndices(page, count), [first](int index) { return first + index; });
  // Only the first edge is measured, as a sample for the whole mesh.
  NoteShrinking(_list.vertices.Items()[first + indices[0]], _list.vertices.Items()[first + indices[1]]);
  const auto [least, most] = std::ranges::minmax(vertices, {}, [](const Vertex& vertex) { return vertex.uv.x; });
  NoteLayers(least.uv.x, most.uv.x);
}

void Batch::AddFan(const Page* page, std::span<const Vertex> vertices) {
  if (vertices.size() < 3) return;
  const uint32_t first = PutVertices(vertices);
  // Every triangle shares the first vertex: five vertices give 0 1 2, 0 2 3 and 0 3 4.
  uint32_t* index = PutIndices(page, 3 * (vertices.size() - 2));
  for (uint32_t i = 1; i + 1 < vertices.size(); ++i) {
    for (uint32_t corner : {0u, i, i + 1}) *index++ = first + corner;
  }
  NoteShrinking(_list.vertices.Items()[first], _list.vertices.Items()[first + 1]);
  const auto [least, most] = std::ranges::minmax(vertices, {}, [](const Vertex& vertex) { return vertex.uv.x; });
  NoteLayers(least.uv.x, most.uv.x);
}

void Batch::BeginMask() {
  _mask_role = MaskRole::Shape;
  // Pushed even if the last call has the same state, so that the wipe happens here in the order.
  // Shapes whose state matches add their indices to this very call, and others open their own
  // after it.
  _list.calls.push_back({.state = {.clip = _list.viewport, .mask_role = MaskRole::Shape},
                         .first_index = _list.indices.Count(),
                         .wipes_mask = true});
}

// Under premultiplied blending, a colour without opacity is added: glows need no draw call of their own.
Pixel Batch::Ink(Color color) const {
  const Color tinted = color * _tint;
  const float alpha = Saturate(tinted.a);
  // Half-opaque (1, 0.5, 0) becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha 0 when additive.
  return Pixel::From((tinted * alpha).WithAlpha(_blend == Blend::Additive ? 0 : alpha));
}

bool Batch::Covers(const Picture& picture, const Rect& area, Color color) const {
  if (!picture.IsOpaque() || color.a * _tint.a < 1 || _blend != Blend::Normal || _mask_role != MaskRole::None) {
    return false;
  }
  // The bounding box stands in for the true area, so a turned picture counts as larger than it is,
  // and parts outside the view count too. Exactly 200 by 200 pixels is enough.
  const Rect box = ToPixels(area);
  return box.Width() * box.Height() >= kLeastUnblendedPixels;
}

void Batch::PutRect(const Page* page, const Rect& area, const Rect& uv, Color color, bool covers) {
  // The transform of a corner is a sum of one part from x and one from y, so four partial results
  // serve all four corners.
  const Vec4 left = _transform[0] * area.min.x, right = _transform[0] * area.max.x;
  const Vec4 bottom = _transform[1] * area.min.y + _transform[3], top = _transform[1] * area.max.y + _transform[3];
  PutQuad(page, {left + bottom, right + bottom, right + top, left + top}, uv, color, covers);
}

void Batch::PutQuad(const Page* page, const std::array<Vec3, 4>& world, const Rect& uv, Color color, bool covers) {
  const Pixel ink = Ink(color);
  // Leaves before a draw call is opened, so invisible quads do not split the calls around them.
  if (ink == Pixel()) return;
  const uint32_t first = _list.vertices.Count();
  PackedVertex* vertex = _list.vertices.Extend(4);
  vertex[0] = {world[0], uv.min, ink};
  vertex[1] = {world[1], {uv.max.x, uv.min.y}, ink};
  vertex[2] = {world[2], uv.max, ink};
  vertex[3] = {world[3], {uv.min.x, uv.max.y}, ink};
  uint32_t* index = PutIndices(page, 6, covers);
  for (uint32_t corner : {0, 1, 2, 0, 2, 3}) *index++ = first + corner;
  // Must follow PutIndices, which makes the quad's call the last one and its six indices the last
  // six. A later cover replaces an earlier one.
  if (covers && HidesTheView(world)) _list.cover = {{_list.calls.size() - 1, _list.indices.Count() - 6}};
  NoteShrinking(vertex[0], vertex[2]);
  NoteLayers(std::min(uv.min.x, uv.max.x), std::max(uv.min.x, uv.max.x));
}

// Upright or turned, the quad holds every corner of the viewport, to within a fraction of a pixel: no pixel's centre
// lies outside it. What is tested for depth may lie in front of it.
bool Batch::HidesTheView(const std::array<Vec3, 4>& world) const {
  constexpr float kSlack = 0.25f;  // of a pixel
  const Rect& view = _list.viewport;
  if (_depth != Depth::Ignored || _clips.back() != view) return false;
  std::array<Vec2, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec4 projected = _list.projection * Vec4(world[i], 1);
    if (projected.w <= 0) return false;
    corners[i] = view.Center() + Vec2(projected) / projected.w * view.Size() / 2.f;
  }
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  // Makes the test below independent of whether the corners run clockwise or not, as a mirrored
  // transform reverses them.
  const float turn = cross(corners[1] - corners[0], corners[2] - corners[0]) > 0 ? 1.f : -1.f;
  for (const Vec2& point : {view.min, view.max, Vec2(view.min.x, view.max.y), Vec2(view.max.x, view.min.y)}) {
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
      const float length = glm::length(edge);
      // The cross product over the edge's length is the point's distance from that edge in pixels,
      // negative outside. A left edge at x = 0.2 passes, for the first pixel's centre is at 0.5;
      // one at 0.3 fails.
      if (length == 0 || turn * cross(edge, point - corners[i]) / length < -kSlack) return false;
    }
  }
  return true;
}

uint32_t Batch::PutVertices(std::span<const Vertex> vertices) {
  const uint32_t first = _list.vertices.Count();
  std::ranges::transform(vertices, _list.vertices.Extend(vertices.size()), [this](const Vertex& vertex) {
    return PackedVertex{ToWorld(vertex.position), vertex.uv, Ink(vertex.color)};
  });
  return first;
}

uint32_t* Batch::PutIndices(const Page* page, size_t count, bool covers) {
  // Additive needs no case of its own, because Ink has already set its alpha to 0.
  const Mixing mixing = covers ? Mixing::Replace : _blend == Blend::Multiply ? Mixing::Multiply : Mixing::Over;
  const DrawState state{page, _clips.back(), mixing, _mask_role, _depth};
  if (_list.calls.empty() || _list.calls.back().state != state) _list.calls.push_back({state, _list.indices.Count()});
  // The indices are counted before they exist, so the caller must fill all the slots it gets back.
  _list.calls.back().index_count += count;
  return _list.indices.Extend(count);
}

Rect Batch::PixelBoxOf(const DrawCall& call) const {
  const std::span<const uint32_t> indices = _list.indices.Items().subspan(call.first_index, call.index_count);
  if (indices.empty()) return {};
  const auto [lowest, highest] = std::ranges::minmax(indices);
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  // Vertices are appended in order, so a call's own lie close together and the run from lowest to
  // highest index bounds them. Strays in between could only enlarge the box. Its units are the
  // projection's, with the viewport from -1 to 1, so it compares only with other boxes from here.
  for (const PackedVertex& vertex : _list.vertices.Items().subspan(lowest, highest - lowest + 1)) {
    const Vec4 projected = _list.projection * Vec4(vertex.position, 1);
    if (projected.w <= 0) return kAnywhere;
    box = box.Including(Vec2(projected) / projected.w);
  }
  return box;
}

void Batch::Regroup() {
  std::vector<DrawCall>& calls = _list.calls;
  std::optional<DrawList::Cover>& cover = _list.cover;
  // A call that uses depth may compare itself with depths left from before the cover, so what came
  // earlier still matters and the cover is given up. This comes before the early return, as it
  // concerns short lists too.
  if (cover && std::ranges::any_of(std::span(calls).subspan(cover->call),
                                   [](const DrawCall& call) { return call.state.depth != Depth::Ignored; })) {
    cover.reset();
  }
  if (calls.size() < 3) return;
  _groups.clear();
  _next_in_group.assign(calls.size(), -1);
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& call = calls[i];
    // These calls depend on their place in the order: they join no group, and no later call may
    // move past them.
    const bool keeps_place = call.wipes_mask || call.state.mask_role != MaskRole::None ||
                             call.state.depth != Depth::Ignored || (cover && cover->call == i);
    const Rect box = keeps_place ? kAnywhere : PixelBoxOf(call);
    Group* joined = nullptr;
    for (size_t back = 0; !keeps_place && back < std::min(kLookBack, _groups.size()); ++back) {
      Group& group = _groups[_groups.size() - 1 - back];
      if (group.keeps_place) break;
      // Equal state is tested before overlap: a call may overlap the group it joins, since its
      // indices go after the group's. It may not pass a differing group that it overlaps. With
      // pages A, B, A, the third call joins the first only if it is clear of B.
      if (calls[group.first_call].state == call.state) {
        joined = &group;
        break;
      }
      if (group.box.Overlaps(box)) break;
    }
    if (!joined) {
      _groups.push_back({i, i, box, keeps_place});
      continue;
    }
    _next_in_group[joined->last_call] = int(i);
    joined->last_call = i;
    joined->box = joined->box.Including(box.min).Including(box.max);
  }
  if (_groups.size() == calls.size()) return;

  _regrouped_calls.clear();
  _regrouped_indices.Clear();
  std::optional<DrawList::Cover> moved;
  for (const Group& group : _groups) {
    DrawCall& merged = _regrouped_calls.emplace_back(calls[group.first_call]);
    merged.first_index = _regrouped_indices.Count();
    merged.index_count = 0;
    for (int i = int(group.first_call); i >= 0; i = _next_in_group[i]) {
      if (cover && cover->call == size_t(i)) {
        // Keeps the quad's offset within its call: a call from index 120 with its cover at 132,
        // copied to 60, has it at 72.
        moved = {{_regrouped_calls.size() - 1, _regrouped_indices.Count() + cover->first_index - calls[i].first_index}};
      }
      const std::span<const uint32_t> indices =
          _list.indices.Items().subspan(calls[i].first_index, calls[i].index_count);
      std::ranges::copy(indices, _regrouped_indices.Extend(indices.size()));
      merged.index_count += calls[i].index_count;
      merged.most_texels_per_pixel = std::max(merged.most_texels_per_pixel, calls[i].most_texels_per_pixel);
      merged.least_texels_per_pixel = std::min(merged.least_texels_per_pixel, calls[i].least_texels_per_pixel);
      merged.least_u = std::min(merged.least_u, calls[i].least_u);
      merged.most_u = std::max(merged.most_u, calls[i].most_u);
    }
  }
  // The old arrays stay behind as room for the next regrouping, which clears them first.
  std::swap(calls, _regrouped_calls);
  std::swap(_list.indices, _regrouped_indices);
  cover = moved;
}

void Batch::NoteShrinking(const PackedVertex& from, const PackedVertex& to) {
  DrawCall& call = _list.calls.back();
  if (!call.state.page) return;
  const Vec2 texels = (to.uv - from.uv) * Vec2(call.state.page->Size());
  const float pixels = glm::length(to.position - from.position) * ZoomAt(from.position);
  if (pixels <= 0) return;
  // A quarter of a page 1024 texels wide, shown across 64 pixels, gives 256 / 64 = 4. The zoom is
  // taken at the first point only, so in perspective this is an estimate.
  const float texels_per_pixel = glm::length(texels) / pixels;
  call.most_texels_per_pixel = std::max(call.most_texels_per_pixel, texels_per_pixel);
  // What is shown larger than it was drawn is soft already, and asks for no more of its page than the rest does.
  if (texels_per_pixel >= kLeastTexelsPerPixel) {
    call.least_texels_per_pixel = std::min(call.least_texels_per_pixel, texels_per_pixel);
  }
}

void Batch::NoteLayers(float least_u, float most_u) {
  DrawCall& call = _list.calls.back();
  call.least_u = std::min(call.least_u, least_u);
  call.most_u = std::max(call.most_u, most_u);
}

}  // namespace engine
