/*
 * Draws interface trees, fits the outermost canvases to the screen and finds the nodes under a
 * finger. Created canvases enter g_canvases, which the layout phase walks to size and place them;
 * drawing and picking then read the resulting rectangles. Both walk parents before children and
 * stop at nested canvases, which take their own turn. Picking sorts the canvases by Height and
 * reverses what it found, so its walk must keep matching the draw order.
 */
#include "engine/ui/canvas.h"

#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> g_canvases;

template <class T>
Ref<T> Working(const Node& node) {
  const Ref<T> component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

// The greater is drawn later.
auto Height(const Ref<Canvas>& canvas) {
  const Ref<Camera> camera = canvas->ViewCamera();
  return std::tuple(canvas->IsOverlay(), camera ? camera->depth : 0, canvas->sorting_layer, canvas->order,
                    canvas->RawNode().TreeOrder());
}

Mat4 ScaledAround(Vec3 center, float scale) {
  Mat4 matrix(scale);
  // The center maps to itself: with center 100 and scale 0.9, 100 * 0.9 + 100 * 0.1 = 100.
  matrix[3] = Vec4(center * (1 - scale), 1);
  return matrix;
}

bool LetsFingersThrough(const Node& node, Vec2 screen) {
  const Ref<AlphaGroup> group = Working<AlphaGroup>(node);
  // True shuts off the node's whole subtree. Alpha has no say here: a group faded to 0 still stops
  // fingers while it catches.
  return (group && !group->catches) || (Working<ClipRect>(node) && !node.Get<UiRect>()->ContainsScreenPoint(screen));
}

}  // namespace

REGISTER(UiGraphic);
REGISTER(AlphaGroup);
REGISTER(ClipRect);
REGISTER(Canvas);

void Canvas::OnCreated() {
  Picking::SetUiTest(Pick);
  g_canvases.emplace_back(this);
  Relayout();
}

const Canvas& Canvas::Outermost() const {
  const Canvas* outermost = this;
  for (Ref<Node> node = RawNode().Parent(); node; node = node->Parent()) {
    if (const Ref<Canvas> canvas = node->Get<Canvas>()) outermost = canvas.Get();
  }
  return *outermost;
}

Ref<Camera> Canvas::ViewCamera() const {
  const Canvas& outermost = Outermost();
  if (outermost.space == CanvasSpace::overlay) return {};
  return outermost.camera ? outermost.camera : Camera::Main();
}

float Canvas::PixelsPerUnit() const {
  const Canvas& outermost = Outermost();
  // A 2560 by 1080 screen over a 1280 by 720 reference gives ratios 2 and 1.5. Without
  // match_height the result is 1.5, so both sides fit; with 0.5 it is sqrt(2 * 1.5), about 1.73.
  const Vec2 ratio = Vec2(Screen::Size()) / outermost.reference;
  if (!outermost.match_height) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - *outermost.match_height) * std::pow(ratio.y, *outermost.match_height);
}

bool Canvas::IsShown() const {
  return IsLive() &&
         std::ranges::all_of(RawNode().FindAllAbove<Canvas>(), [](const Ref<Canvas>& c) { return c->IsEnabled(); });
}

void Canvas::FitToScreen(UiRect& rect) const {
  const Vec2 screen = Screen::Size();
  Node& node = RawNode();
  Vec3 center(screen / 2.f, 0);
  float unit = PixelsPerUnit();
  if (const Ref<Camera> eye = ViewCamera()) {
    center = eye->ViewportToWorld({0.5f, 0.5f, distance});
    // Turns pixels into world units at the canvas's distance. If the view there is 10 units high
    // on 1080 pixels, 1.5 pixels per unit become 1.5 * 10 / 1080, and a canvas 720 high spans
    // those 10 units again.
    unit *= 2 * glm::distance(center, eye->ViewportToWorld({0.5f, 1, distance})) / screen.y;
    node.SetRotation(eye->RawNode().Rotation());
  }
  node.SetPosition(center);
  // The parent's scale is divided out, so that the canvas itself ends up with `unit` in the world.
  node.SetLocalScale(unit / (node.Parent() ? node.Parent()->WorldScale().y : 1));
  rect._anchor = {};
  rect._size = screen / PixelsPerUnit();
  // SetAt counts from the anchor point, so this hands the rectangle the position just set instead
  // of moving the node.
  rect.SetAt(Vec2(node.LocalPosition()) - rect.AnchorPoint(rect.ParentArea()));
}

void Canvas::Relayout() {
  const bool outermost = &Outermost() == this;
  Ref<UiRect> rect = Get<UiRect>();
  if (!rect) {
    rect = RawNode().Add<UiRect>();
    if (!outermost) rect->SetAnchor(Anchor::Fill());
  }
  if (outermost && space != CanvasSpace::world) FitToScreen(*rect);
  rect->Relayout();
}

void Canvas::RelayoutAll() {
  std::erase(g_canvases, nullptr);
  // An index stays valid even if placing creates a canvas and g_canvases grows.
  for (size_t i = 0; i < g_canvases.size(); ++i) {
    Canvas& canvas = *g_canvases[i];
    if (!canvas.RawNode().IsActive() || &canvas.Outermost() != &canvas) continue;
    UiRect& rect = *UiRect::Of(canvas.GetNode());
    if (canvas.space != CanvasSpace::world) canvas.FitToScreen(rect);
    rect.Place(rect.ParentArea(), Inactive::Skip);
  }
}

FRAME_SYSTEM(Phase::Layout, Canvas::RelayoutAll);

void Canvas::Draw(Batch& batch) {
  if (!IsShown()) return;
  Color tint = batch.Tint();
  int clips = 0;
  // DrawNode starts at the canvas, so the fades and clips of the nodes above are gathered here.
  // Nested fades multiply: 0.5 within 0.5 leaves 0.25.
  for (Ref<Node> above = RawNode().Parent(); above; above = above->Parent()) {
    if (const Ref<AlphaGroup> group = Working<AlphaGroup>(*above)) tint.a *= Saturate(group->alpha);
    if (!Working<ClipRect>(*above)) continue;
    batch.SetTransform(above->WorldMatrix());
    batch.PushClip(above->Get<UiRect>()->Area());
    ++clips;
  }
  DrawNode(RawNode(), batch, tint, Mat4());
  while (clips-- > 0) batch.PopClip();
}

void Canvas::DrawNode(Node& node, Batch& batch, Color tint, Mat4 squash) const {
  if (const Ref<AlphaGroup> group = Working<AlphaGroup>(node)) tint.a *= Saturate(group->alpha);
  // Leaves before PushClip, so pushes and pops stay paired.
  if (tint.a <= 0) return;
  if (const Ref<UiRect> rect = node.Get<UiRect>()) {
    tint = tint * rect->shade;
    if (rect->squash != 1) squash *= ScaledAround(node.ToWorld(rect->Area().Center()), rect->squash);
  }
  const Mat4 transform = squash * node.WorldMatrix();
  batch.SetTransform(transform);
  const bool clips = bool(Working<ClipRect>(node));
  if (clips) batch.PushClip(node.Get<UiRect>()->Area());
  for (Component* component : node.RawComponents()) {
    auto* graphic = dynamic_cast<UiGraphic*>(component);
    if (!graphic || !graphic->IsLive() || graphic->color.a <= 0) continue;
    // Set again for each graphic, since the Draw before it was free to change the batch.
    batch.SetTransform(transform);
    batch.SetTint(tint * graphic->color * graphic->material.color);
    batch.SetBlend(graphic->material.blend);
    graphic->Draw(batch);
  }
  for (Node* child : node.RawChildren()) {
    if (child->IsActive() && !child->Get<Canvas>()) DrawNode(*child, batch, tint, squash);
  }
  if (clips) batch.PopClip();
}

Picked Canvas::Pick(Vec2 screen) {
  const std::vector<Picked> all = PickAll(screen);
  return all.empty() ? Picked() : all.front();
}

std::vector<Picked> Canvas::PickAll(Vec2 screen) {
  // A copy, so that filtering and sorting leave the registered list as it is.
  std::vector<Ref<Canvas>> canvases = g_canvases;
  std::erase_if(canvases, [&](const Ref<Canvas>& canvas) {
    if (!canvas || !canvas->catches || !canvas->IsShown()) return true;
    for (Ref<Node> above = canvas->RawNode().Parent(); above; above = above->Parent()) {
      if (LetsFingersThrough(*above, screen)) return true;
    }
    return false;
  });
  std::ranges::sort(canvases, {}, Height);
  std::vector<Picked> found;
  for (const Ref<Canvas>& canvas : canvases) canvas->PickBelow(canvas->RawNode(), screen, found);
  std::ranges::reverse(found);
  return found;
}

void Canvas::PickBelow(Node& node, Vec2 screen, std::vector<Picked>& found) const {
  if (LetsFingersThrough(node, screen)) return;
  const Ref<UiRect> rect = node.Get<UiRect>();
  const Ref<UiGraphic> graphic = Working<UiGraphic>(node);
  if (rect && (rect->catches || (graphic && graphic->catches)) && rect->ContainsScreenPoint(screen))
    found.push_back({&node, ViewCamera()});
  // Children are tried even when the point misses this node, as they may reach beyond it unless a
  // ClipRect confines them.
  for (Node* child : node.RawChildren()) {
    if (child->IsActive() && !child->Get<Canvas>()) PickBelow(*child, screen, found);
  }
}

}  // namespace engine
