/*
 * Keeps a wedge's mesh, outline and paper in step, and passes a choice of paper on to listeners.
 * On creation a part remembers its first mesh, outline and paper, so that a reset can bring them
 * back after cuts have replaced them. Its texture starts as a copy of the paper's pattern, since
 * clear pixels in it have to outlive a change of paper. A click on a paper button goes out twice:
 * through the holder, which relays the paper, and to the whole group, which settles who is
 * selected.
 */
#include "events/winter/snowflake_cutting/snowflake.h"

namespace Cutting {

REGISTER(SnowflakeMaterialData);
REGISTER(SnowflakePart);
REGISTER(FullSnowflake);
REGISTER(SnowflakeMaterialHolder);
REGISTER(SnowflakeMaterialContentButton);

namespace {

// The paper's own pattern, to be written over.
Asset<Texture> PatternOf(const SnowflakeMaterialData& data) {
  return data.texture ? data.texture->AsTexture()->Copy() : Texture::Make({1, 1}, kWhite);
}

}  // namespace

void SnowflakePart::OnCreated() {
  originalMesh = _renderer->geometry;
  originalBounds = originalMesh ? originalMesh->Bounds() : Rect();
  originalView = current = defaultSnowflakeMaterialData;
  GetOriginVerticles();
  if (current) {
    ApplyColor(current->color);
    SetTexture(PatternOf(*current));
  }
}

void SnowflakePart::GetOriginVerticles() { originalColliderVertices = _collider->Points(); }

void SnowflakePart::SetTexture(const Asset<Texture>& texture) {
  _texture = texture;
  _renderer->material.picture = texture ? Picture::Of(texture, {0, 0}) : Asset<Picture>();
}

// What is clear in the paper now stays clear under the new one.
void SnowflakePart::UpdateMaterial(const Asset<SnowflakeMaterialData>& view) {
  if (!view) return;
  current = view;
  ApplyColor(view->color);
  if (Repaint(*view, true)) return;
  const Asset<Texture> fresh = PatternOf(*view);
  if (_texture) {
    const std::span<const Pixel> old = _texture->Pixels();
    const std::span<Pixel> pixels = fresh->EditPixels();
    // Papers of another size would not line up: only as far as both reach.
    const size_t shared = _texture->Size() == fresh->Size() ? pixels.size() : 0;
    // Pixels are matched by index, so sizes must agree: from 4x4 to 8x8 shared is 0, nothing is
    // carried over and the new paper comes in whole.
    for (size_t i = 0; i < shared; ++i) {
      if (old[i] == Pixel{}) pixels[i] = Pixel{};
    }
  }
  SetTexture(fresh);
}

// The paper's own copy of a pattern is written over where it lies, when the new pattern is of its size: a child
// changes papers again and again, and each fresh copy of a large pattern is memory that the system hands out anew,
// page by page, within the frame.
bool SnowflakePart::Repaint(const SnowflakeMaterialData& view, bool keeps_what_is_clear) {
  const Asset<Texture> pattern = view.texture ? view.texture->AsTexture() : Asset<Texture>();
  // A texture that is the pattern itself is refused too, so the caller makes a copy and the shared
  // pattern is not written to.
  if (!_texture || !pattern || _texture == pattern || _texture->Size() != pattern->Size()) return false;
  const std::span<const Pixel> from = pattern->Pixels();
  const std::span<Pixel> pixels = _texture->EditPixels();
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Keeping what is clear, a row of red, clear, red under a blue pattern becomes blue, clear,
    // blue; otherwise it becomes all blue.
    if (!keeps_what_is_clear || pixels[i] != Pixel{}) pixels[i] = from[i];
  }
  return true;
}

// The mesh and the points must describe the same outline, as drawing uses one and hit tests the
// other. The event comes last, so listeners find both in place.
void SnowflakePart::UpdateMesh(const Asset<Geometry>& mesh, const std::vector<Vec2>& points) {
  SetMesh(mesh);
  SetColliderPoints(points);
  SetDirty(true);
}

void SnowflakePart::Clear() {
  if (originalView) {
    ApplyColor(originalView->color);
    if (!Repaint(*originalView, false)) SetTexture(PatternOf(*originalView));
  }
  current = originalView;
  ClearOnlyMesh();
}

void SnowflakePart::ClearOnlyMesh() {
  SetMesh(originalMesh);
  SetColliderPoints(originalColliderVertices);
  SetDirty(false);
}

// Raises the event on each call, even when the value stays the same, so a second cut is announced
// as well.
void SnowflakePart::SetDirty(bool value) {
  _isDirty = value;
  OnDirty(value);
}

// Keeps this very texture, not a copy: a later paper of the same size is painted straight into it.
void SnowflakePart::UpdateTexture(const Asset<Texture>& texture) {
  SetTexture(texture);
  SetDirty(true);
}

void FullSnowflake::UpdateView(const SnowflakeMaterialData& data) {
  maskSprite->picture = data.icon;
  maskSprite->color = data.color;
}

void FullSnowflake::UpdateMesh(const SnowflakeMaterialData& data, const Asset<Geometry>& mesh) {
  // The paper's own pattern, shared and never written to.
  const Asset<Picture> pattern = data.texture ? Picture::Of(data.texture->AsTexture(), {0, 0}) : Asset<Picture>();
  for (const Ref<engine::Mesh>& part : parts) {
    part->material.picture = pattern;
    part->geometry = mesh;
  }
}

void FullSnowflake::UpdateMask(const Asset<Texture>& texture) {
  const Asset<Picture> shape = Picture::Of(texture);
  mask->picture = shape;
  maskShadow->picture = shape;
}

void SnowflakeMaterialHolder::OnEnabled() {
  for (const Ref<SnowflakeMaterialContentButton>& button : snowflakeMaterialContentButtons) {
    button->OnSucceededClick.Add(this, &SnowflakeMaterialHolder::SnowflakeMaterialSelected);
  }
}

void SnowflakeMaterialHolder::OnDisabled() {
  for (const Ref<SnowflakeMaterialContentButton>& button : snowflakeMaterialContentButtons) {
    if (button) button->OnSucceededClick.Remove(this, &SnowflakeMaterialHolder::SnowflakeMaterialSelected);
  }
}

// Goes through the normal click, so listeners get the paper too; an index out of range, or a
// button already selected, does nothing.
void SnowflakeMaterialHolder::SetDefaultSelected(int index) {
  if (index >= 0 && index < int(snowflakeMaterialContentButtons.size())) {
    snowflakeMaterialContentButtons[size_t(index)]->ImmediateSelect();
  }
}

Asset<SnowflakeMaterialData> SnowflakeMaterialHolder::GetDataByIndex(int index) const {
  if (index < 0 || index >= int(snowflakeMaterialContentButtons.size())) return {};
  return snowflakeMaterialContentButtons[size_t(index)]->SnowflakeMaterialData();
}

// The group event is static, so each button hears the clicks of all the others and has to remove
// itself when destroyed.
void SnowflakeMaterialContentButton::OnCreated() {
  _selectable = (_state ? _state : GetNode())->Get<UISelect::ISelectable>();
  _onSucceededClick.Add(this, &SnowflakeMaterialContentButton::SkinItemButton_OnSucceededClick);
}

void SnowflakeMaterialContentButton::Button_OnClick() {
  if (IsSelected()) return;
  OnSucceededClick(snowflakeMaterialData);
  _onSucceededClick(this);
}

// With A selected and B clicked, B turns on, A turns off and C is left untouched.
void SnowflakeMaterialContentButton::SkinItemButton_OnSucceededClick(Ref<SnowflakeMaterialContentButton> button) {
  if (button == this) {
    if (!IsSelected()) SetSelectedState(true);
  } else if (IsSelected()) {
    SetSelectedState(false);
  }
}

}  // namespace Cutting
