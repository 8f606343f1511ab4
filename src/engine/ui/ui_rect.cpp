/*
 * Works out where an interface node stands and how large it is, then does the same for everything
 * below it. Place is the centre: it takes in moves made to the node from outside, positions the
 * node, settles the area, lets the contents arrange themselves and goes on to the children. The
 * setters change one input and end in Relayout, except SetAt, which moves the node directly.
 * `_placed_at` is what tells a move made here from one made elsewhere.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kDefaultSize = 100;

// The numbers are left, bottom, right, top with y up, so top_left is 0, 1, 0, 1.
constexpr std::pair<std::string_view, std::array<float, 4>> kNamedAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"top_left", {0, 1, 0, 1}},
    {"top_right", {1, 1, 1, 1}},          {"bottom_left", {0, 0, 0, 0}},
    {"bottom_right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
    {"fill_top", {0, 1, 1, 1}},           {"fill_bottom", {0, 0, 1, 0}},
    {"fill_left", {0, 0, 0, 1}},          {"fill_right", {1, 0, 1, 1}},
    {"fill_across", {0, 0.5f, 1, 0.5f}},  {"fill_down", {0.5f, 0, 0.5f, 1}},
};

}  // namespace

void Coding<Anchor>::Read(Anchor& anchor, const Data& data, FieldReader&) {
  if (data.IsList() && data.Items().size() == 2) return void(anchor = Anchor::At(ReadAuthored<Vec2>(data)));
  if (data.IsList()) return void(anchor = {ReadAuthored<Rect>(data).min, ReadAuthored<Rect>(data).max});
  for (const auto& [name, sides] : kNamedAnchors) {
    if (name == data.Text()) return void(anchor = {{sides[0], sides[1]}, {sides[2], sides[3]}});
  }
  data.Fail(fmt::format("'{}' is no anchor: try center, top_left, fill or fill_bottom", data.Text()));
}

// Writes four numbers even for a point or a named anchor; Read takes them back through its
// rectangle branch.
Data Coding<Anchor>::Write(const Anchor& anchor, const FieldWriter& writer) {
  return Coding<Rect>::Write({anchor.min, anchor.max}, writer);
}

REGISTER(UiRect);

Ref<UiRect> UiRect::Of(const Ref<Node>& node) { return node->GetOrAdd<UiRect>(); }

void UiRect::SetAnchor(Anchor anchor) {
  // Must come before the anchor changes: an outside move is measured from the old anchor point,
  // and the new one would distort `_at`. SetPivot keeps the same order, since the pivot shifts
  // that point on a stretching anchor.
  NoticeMove(ParentArea());
  _anchor = anchor;
  Relayout();
}

void UiRect::SetPivot(Vec2 pivot) {
  NoticeMove(ParentArea());
  _pivot = pivot;
  Relayout();
}

Vec2 UiRect::At() {
  if (!_placed_at) Relayout();
  NoticeMove(ParentArea());
  return _at;
}

void UiRect::SetAt(Vec2 at) {
  _at = at;
  // Recorded as our own placing, so that NoticeMove does not take it for an outside move. The area
  // is relative to the pivot, so moving the node leaves it and the children's places as they are.
  _placed_at = AnchorPoint(ParentArea()) + at;
  RawNode().SetLocalPosition(*_placed_at);
}

Tween UiRect::SlideTo(Vec2 at, float seconds) {
  return Tween::To<Vec2>(this, [this] { return At(); }, [this](Vec2 next) { SetAt(next); }, at, seconds);
}

Vec2 UiRect::OwnSize() {
  const glm::bvec2 stretches = glm::notEqual(_anchor.min, _anchor.max);
  // Without an authored size, an unstretched axis gets -1, "as needed", and a stretched one gets
  // 0, the parent's share and nothing more.
  Vec2 size = _size.value_or(glm::mix(Vec2(-1), Vec2(0), stretches));
  if ((stretches.x || size.x >= 0) && (stretches.y || size.y >= 0)) return size;
  std::optional<Vec2> natural;
  // The last one that knows decides: a layout goes before its backdrop.
  for (Component* component : RawNode().RawComponents()) {
    auto* content = dynamic_cast<UiContent*>(component);
    const std::optional<Vec2> known = content ? content->NaturalSize() : std::nullopt;
    if (!known) continue;
    natural = known;
    // With the width itself still open there is nothing to wrap to, so the natural height stands.
    if (!stretches.x && size.x < 0) continue;
    // Under a parent 400 wide, an anchor from 0 to 1 and a size of -20 give 380 to wrap in.
    const float width = size.x + (stretches.x ? ParentArea().Width() * (_anchor.max.x - _anchor.min.x) : 0);
    natural->y = content->HeightAt(width).value_or(known->y);
  }
  for (const int axis : {0, 1}) {
    if (!stretches[axis] && size[axis] < 0) size[axis] = natural.value_or(Vec2(kDefaultSize))[axis];
  }
  return size;
}

void UiRect::SetSize(Vec2 size) {
  _size = size;
  Relayout();
}

// With a centred pivot, at [70, -70] and size [96, 96] this runs from [22, -118] to [118, -22].
Rect UiRect::Offsets() { return {At() - OwnSize() * _pivot, At() + OwnSize() * (1.f - _pivot)}; }

void UiRect::SetOffsets(Rect offsets) {
  SetAt(offsets.min + offsets.Size() * _pivot);
  SetSize(offsets.Size());
}

Rect UiRect::Area() {
  if (!_area) Relayout();
  return *_area;
}

Rect UiRect::WorldArea() {
  const Rect area = Area();
  const Node& node = RawNode();
  const Vec2 first = node.ToWorld(area.min);
  // All four corners count, because on a turned node any of them may be the outermost.
  return Rect{first, first}
      .Including(node.ToWorld(area.max))
      .Including(node.ToWorld(Vec2(area.min.x, area.max.y)))
      .Including(node.ToWorld(Vec2(area.max.x, area.min.y)));
}

Ref<Camera> UiRect::ViewCamera() const {
  const Ref<Canvas> canvas = FindAbove<Canvas>(Inactive::Include);
  return canvas ? canvas->ViewCamera() : Camera::Main();
}

Vec3 UiRect::ScreenToWorld(Vec2 screen) const {
  const Ref<Camera> camera = ViewCamera();
  if (!camera) return {screen, RawNode().Position().z};
  // A screen point has no depth of its own, so it borrows the node's distance from the camera.
  return camera->ScreenToWorld(Vec3(screen, camera->WorldToScreen(RawNode().Position()).z));
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
  const Ref<Camera> camera = ViewCamera();
  return camera ? camera->WorldToScreen(RawNode().ToWorld(local)) : RawNode().ToWorld(local);
}

bool UiRect::ContainsScreenPoint(Vec2 screen) {
  const Vec3 scale = RawNode().WorldScale();
  // The scale is tested first, since a node flattened to zero has no way back from world to local.
  return scale.x != 0 && scale.y != 0 && Area().Contains(ScreenToLocal(screen));
}

void UiRect::Relayout() { Place(ParentArea(), Inactive::Include); }

Rect UiRect::ParentArea() const {
  const Ref<Node> parent = RawNode().Parent();
  const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
  return rect ? rect->Area() : Rect();
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
  // A point anchor ignores the pivot here. A stretching one is met at the pivot's share: from 0 to
  // 1 over a parent from -200 to 200, a pivot of 0.25 gives -100.
  return parent.min + parent.Size() * glm::mix(_anchor.min, _anchor.max, _pivot);
}

// With the anchor point at 100 and `_at` 30, the node was put at 130; found at 150, it makes `_at`
// 50. An empty `_placed_at` equals no position, so the first call always goes on.
void UiRect::NoticeMove(const Rect& parent) {
  const Vec2 position = RawNode().LocalPosition();
  if (position == _placed_at) return;
  // Before the first placing, the node's authored position counts from the anchor.
  _at = _placed_at ? position - AnchorPoint(parent) : _at + position;
  _placed_at = position;
}

void UiRect::Place(const Rect& parent, Inactive inactive) {
  const Vec2 position = RawNode().LocalPosition(), anchor_point = AnchorPoint(parent);
  NoticeMove(parent);
  // Rounding must not nudge a node that someone has put exactly somewhere.
  if (glm::distance(position, anchor_point + _at) > 1e-3f) RawNode().SetLocalPosition(anchor_point + _at);
  // Read back from the node, not computed, so that the exact comparison in NoticeMove holds even
  // where the small difference above was left alone.
  _placed_at = RawNode().LocalPosition();

  const Vec2 size = parent.Size() * (_anchor.max - _anchor.min) + OwnSize();
  // Set before the contents are arranged, so that Area() already answers with the new rectangle
  // there.
  _area = {-_pivot * size, (1.f - _pivot) * size};
  // Goes by index and asks for the list afresh each round, so an Arrange that adds a component
  // does not break the loop.
  for (size_t i = 0; i < RawNode().RawComponents().size(); ++i) {
    Component* component = RawNode().RawComponents()[i];
    auto* content = component == this ? nullptr : dynamic_cast<UiContent*>(component);
    if (content && component->IsEnabled()) content->Arrange();
  }
  PlaceChildren(RawNode(), *_area, inactive);
}

void UiRect::PlaceChildren(Node& node, const Rect& area, Inactive inactive) {
  for (Node* child : node.RawChildren()) {
    if (inactive == Inactive::Skip && !child->IsSelfActive()) continue;
    const Ref<UiRect> rect = child->Get<UiRect>();
    // A child without a rectangle is passed through, and those below it are placed against a
    // default Rect, just as ParentArea answers for them.
    rect ? rect->Place(area, inactive) : PlaceChildren(*child, {}, inactive);
  }
}

REGISTER(SafeArea);

void SafeArea::OnFrame() {
  const Vec2 screen = Screen::Size();
  const Rect safe{Screen::SafeArea().min / screen, Screen::SafeArea().max / screen};
  // On a screen 2000 wide, a safe area starting at 100 gives an anchor starting at 0.05. Comparing
  // with the last one spares a relayout of everything below in each frame.
  if (std::exchange(_applied, safe) != safe) UiRect::Of(GetNode())->SetAnchor({safe.min, safe.max});
}

}  // namespace engine
