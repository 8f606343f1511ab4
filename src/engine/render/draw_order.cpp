/*
 * Turns the node tree into an ordered stream of drawing for a batch. Gather flattens the active
 * nodes into one list, in which a sort group is followed by its contents and knows where they end.
 * Submit then walks that list for one view: each range is sorted, groups recurse as single
 * entries, and drawables go out under the masks that reach them. Second passes over solids are
 * held back and drawn together. The list holds plain pointers to components, so Gather has to run
 * again once any of them is gone, before the next Submit.
 */
#include "engine/render/draw_order.h"

#include "engine/core/log.h"
#include "engine/render/mask.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Sorts before any finite height, and also marks a place that is not sorted by height.
constexpr float kNotOnFloor = -INFINITY;

enum class Role { None, Drawable, Mask, Group };

// Remembered by class: failing casts for every component in every frame would cost more than the sorting.
Role RoleOf(const Component& component) {
  // The map has no lock, so gathering belongs on one thread at a time.
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [known, is_new] = roles.try_emplace(&typeid(component));
  if (is_new) {
    if (dynamic_cast<const Drawable*>(&component)) known->second = Role::Drawable;
    // A mask is drawn as a drawable too, so this test has to come after that one for its role to
    // win.
    if (dynamic_cast<const Mask*>(&component)) known->second = Role::Mask;
    if (dynamic_cast<const SortGroup*>(&component)) known->second = Role::Group;
  }
  return known->second;
}

// A position gone wrong must not upset the sort.
float Sortable(float value) { return std::isnan(value) ? 0 : value; }

}  // namespace

void floors::Reach(std::optional<Rect>& reach, const Rect& part) {
  // An empty box is only a point, as that of particles none of which are alive, and a boundless one says nothing.
  if (part.Width() <= 0 || part.Height() <= 0 || part.Width() > 1e5f || part.Height() > 1e5f) return;
  reach = reach ? reach->Including(part.min).Including(part.max) : part;
}

// Greater depth comes first and is drawn over by what is nearer. At equal depth, a group at height
// 3 has lowness -3 and goes before one at height 1 with -1. The index settles what is left, so
// that equal things keep the order in which they were gathered although std::sort is not stable.
bool DrawOrder::Place::operator<(const Place& other) const {
  if (layer != other.layer) return layer < other.layer;
  if (order != other.order) return order < other.order;
  if (nearness != other.nearness) return nearness < other.nearness;
  return lowness != other.lowness ? lowness < other.lowness : index < other.index;
}

void DrawOrder::Gather() {
  _found.clear();
  for (const Ref<Node>& top : World::TopNodes()) GatherFrom(*top);
}

void DrawOrder::GatherFrom(const Node& node) {
  // An inactive node hides its whole subtree.
  if (!node.IsActive()) return;
  const size_t first = _found.size();
  bool is_group = false;
  for (Component* component : node.RawComponents()) {
    if (!component->IsLive()) continue;
    const Role role = RoleOf(*component);
    if (role == Role::Drawable) _found.push_back({.drawable = static_cast<Drawable*>(component)});
    if (role == Role::Mask) _found.push_back({.mask = static_cast<Mask*>(component)});
    // Only the first group of a node counts. It goes in front of what the node has already added,
    // wherever it stands among the components; the children come later, so no end recorded before
    // is shifted.
    if (role == Role::Group && !std::exchange(is_group, true)) {
      _found.insert(_found.begin() + first, {.group = static_cast<SortGroup*>(component)});
    }
  }
  for (const Node* child : node.RawChildren()) GatherFrom(*child);
  if (is_group) _found[first].end = int(_found.size());
}

void DrawOrder::Submit(const View& view, Batch& batch) {
  _view = &view;
  _batch = &batch;
  _places.clear();
  // Forgetting the last masks makes the first masked drawable of this view draw its masks anew.
  _masks_in_force.clear();
  _reaches.assign(_found.size(), std::nullopt);
  SubmitRange(0, int(_found.size()), {});
  DrawWaitingOverSolids();
}

// `_places` serves as a stack: what lies from `first_place` on belongs to this call, and nested
// calls add theirs after it and take them off again.
void DrawOrder::SubmitRange(int begin, int end, const std::vector<Mask*>& outer_masks) {
  const size_t first_place = _places.size();
  std::vector<Mask*> own_masks;
  // A group is stepped over as a whole; its contents are sorted among themselves when it is
  // submitted.
  for (int i = begin; i < end; i = _found[i].group ? _found[i].end : i + 1) {
    const auto [drawable, mask, group, _] = _found[i];
    if (group) {
      const Vec3 position = group->RawNode().Position();
      _places.push_back({group->sorting_layer, group->order, Sortable(-_view->DepthOf(position)),
                         group->by_height ? Sortable(-position.y) : kNotOnFloor, i});
    } else if (mask) {
      if (_view->Shows(*mask)) own_masks.push_back(mask);
    } else if (_view->Shows(*drawable)) {
      const Vec3 position = drawable->RawNode().Position();
      _places.push_back(
          {drawable->sorting_layer, drawable->order, Sortable(-_view->DepthOf(position)), kNotOnFloor, i});
    }
  }
  const size_t end_place = _places.size();
  std::sort(_places.begin() + first_place, _places.end());
  // A group's contents begin at index 1 or later, so 0 is the outermost range alone.
  if (begin == 0) PutFloorsInFront(first_place, end_place);  // the top of the world, in no group

  std::vector<Mask*> masks = outer_masks;
  for (size_t i = first_place; i < end_place; ++i) {
    // A copy, since a nested call may grow `_places` and move its memory.
    const Place place = _places[i];
    const Found& found = _found[place.index];
    if (found.group || found.drawable->masking != Masking::None) {
      // Back to the outer masks, which hold for everything in the range, before adding those of
      // this range that reach this place.
      masks.resize(outer_masks.size());
      std::ranges::copy_if(own_masks, std::back_inserter(masks),
                           [&](const Mask* mask) { return mask->Reaches(place.layer, place.order); });
    }
    found.group ? SubmitRange(place.index + 1, found.end, masks) : SubmitOne(*found.drawable, masks);
  }
  _places.resize(first_place);
}

// She is moved on past the last thing that stands behind her, and what meets her and does not stand behind her moves on
// with her, so that it stays over her. Nothing else changes places with another.
void DrawOrder::PutFloorsInFront(size_t first, size_t end) {
  const auto places = _places.begin();
  for (size_t i = first; i < end; ++i) {
    const SortGroup* group = _found[_places[i].index].group;
    if (!group || !group->on_foot) continue;
    const std::optional<Rect> her = ReachOf(_places[i]);
    if (!her) continue;
    const float foot = Sortable(group->RawNode().Position().y);
    const SortingLayer layer = _places[i].layer;
    const auto is_behind = [&](const Place& place) {
      if (place.lowness != kNotOnFloor) return false;
      const std::optional<Rect>& reach = ReachOf(place);
      return reach && floors::IsBehind(*reach, foot, *her);
    };
    size_t last = i;
    // Places are sorted by layer first, so the search can end where the layer does.
    for (size_t j = i + 1; j < end && _places[j].layer == layer; ++j) {
      if (is_behind(_places[j])) last = j;
    }
    if (last == i) continue;
    // With her, A, B, C in order, where A and C are behind her and B merely meets her, the
    // partition gives A, C, B and the rotation A, C, her, B.
    const auto stays_under = std::stable_partition(places + i + 1, places + last + 1, [&](const Place& place) {
      const std::optional<Rect>& reach = ReachOf(place);
      return is_behind(place) || !reach || !reach->Overlaps(*her);
    });
    std::rotate(places + i, places + i + 1, stays_under);
    // Go on after her new place, so that she is not weighed again.
    i = size_t(stays_under - places) - 1;
  }
}

// The outer optional tells whether the reach has been worked out, the inner whether there is any.
// It is kept by index in `_found`, so it still fits when places are reordered.
const std::optional<Rect>& DrawOrder::ReachOf(const Place& place) {
  std::optional<std::optional<Rect>>& known = _reaches[place.index];
  if (known) return *known;
  std::optional<Rect> reach;
  const Found& found = _found[place.index];
  if (found.group) {
    for (int i = place.index + 1; i < found.end; ++i) {
      if (_found[i].drawable) floors::Reach(reach, _found[i].drawable->Bounds());
    }
  } else {
    floors::Reach(reach, found.drawable->Bounds());
  }
  return *(known = reach);
}

void DrawOrder::SubmitOne(Drawable& drawable, const std::vector<Mask*>& masks) {
  // Held second passes must be drawn before anything that could lie over them without taking part,
  // and before the masks change.
  if (!drawable.DrawsOverSolids() || drawable.masking != Masking::None) DrawWaitingOverSolids();
  MaskRole role = MaskRole::None;
  if (drawable.masking != Masking::None && !masks.empty()) {
    // Neighbours under the same masks share what has been drawn of them.
    if (masks != _masks_in_force) {
      _masks_in_force = masks;
      _batch->BeginMask();
      for (Mask* mask : masks) Draw(*mask);
    }
    role = drawable.masking == Masking::Inside ? MaskRole::Inside : MaskRole::Outside;
  } else if (drawable.masking == Masking::Inside) {
    // Without a mask there is no inside to show; one drawn outside is then drawn whole.
    return;
  }
  _batch->SetMasking(role);
  Draw(drawable);
}

void DrawOrder::Draw(Drawable& drawable) {
  Prepare(drawable);
  if (!Guarded(&drawable, "Draw", [&] { drawable.Draw(*_batch); }) || !drawable.DrawsOverSolids()) return;
  // A masked one finishes at once, under its own masks.
  if (drawable.masking == Masking::None) return _over_solids.push_back(&drawable);
  // Its first pass may have left other clips or another transform in the batch.
  Prepare(drawable);
  Guarded(&drawable, "DrawOverSolids", [&] { drawable.DrawOverSolids(*_batch); });
}

// Sets every state that a drawable may have changed, except masking, which is up to the caller.
void DrawOrder::Prepare(Drawable& drawable) {
  _batch->ClearClips();
  _batch->SetTransform(drawable.DrawTransform());
  _batch->SetTint(drawable.color * drawable.material.color);
  _batch->SetBlend(drawable.material.blend);
  _batch->SetDepth(drawable.material.depth);
}

void DrawOrder::DrawWaitingOverSolids() {
  if (_over_solids.empty()) return;
  // Only unmasked drawables wait here, but the batch may still be set for a masked one.
  _batch->SetMasking(MaskRole::None);
  for (Drawable* drawable : _over_solids) {
    Prepare(*drawable);
    Guarded(drawable, "DrawOverSolids", [&] { drawable->DrawOverSolids(*_batch); });
  }
  _over_solids.clear();
}

}  // namespace engine
