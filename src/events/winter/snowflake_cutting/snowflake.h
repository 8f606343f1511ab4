// The paper snowflake: the wedge of paper that the child cuts, the whole snowflake that twelve copies of it make
// round a centre, and the papers to choose from.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mask.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/data_asset.h"
#include "toolkit/widgets/retractable.h"
#include "toolkit/widgets/selection.h"

namespace Cutting {

// A kind of paper: its tint, its picture on the whole snowflake, and the pattern on the wedge.
class SnowflakeMaterialData : public DataAsset {
 public:
  AUTHORED(SnowflakeMaterialData, DataAsset, color, icon, texture);

  Color color{1, 1, 1, 1};
  Asset<Picture> icon;
  Asset<Picture> texture;  // read pixel by pixel: all papers are of one size
};

// A wedge of paper. The scene has two, the one that is cut and its shadow, and both get the same meshes. Its mesh's
// points are exactly its outline in order, and its texture coordinates are its local x and y.
class SnowflakePart : public Component {
 public:
  AUTHORED(SnowflakePart, Component, defaultSnowflakeMaterialData, _renderer, _collider);

  // True when the wedge changed, false when it was reset.
  Event<bool> OnDirty;

  void UpdateMaterial(const Asset<SnowflakeMaterialData>& view);
  void UpdateMesh(const Asset<Geometry>& mesh, const std::vector<Vec2>& points);
  void Clear();
  void ClearOnlyMesh();
  void SetDirty(bool value);
  void UpdateTexture(const Asset<Texture>& texture);

  Vec3 GetNearestPoint(Vec3 point) const { return Vec3(_collider->NearestPoint(Vec2(point)), 0); }
  bool IsPointInside(Vec3 point) const { return _collider->Contains(Vec2(point)); }

  const Asset<Geometry>& GetMesh() const { return _renderer->geometry; }
  const engine::Material& GetMaterial() const { return _renderer->material; }
  const Asset<Texture>& GetTexture() const { return _texture; }
  const Asset<SnowflakeMaterialData>& GetView() const { return current; }
  bool IsDirty() const { return _isDirty; }
  const Rect& MeshBounds() const { return originalBounds; }
  Ref<engine::Mesh> Renderer() const { return _renderer; }

  void SetMesh(const Asset<Geometry>& mesh) { _renderer->geometry = mesh; }
  void SetColliderPoints(const std::vector<Vec2>& points) { _collider->SetPoints(points); }
  void SetTexture(const Asset<Texture>& texture);

 private:
  // Gives the paper's own texture the pattern of that paper where it lies, what is clear in it staying clear if
  // asked; false when it cannot, being of another size or none.
  bool Repaint(const SnowflakeMaterialData& view, bool keeps_what_is_clear);
  void OnCreated() override;
  void GetOriginVerticles();
  void ApplyColor(Color color) { _renderer->material.color = color; }

  Asset<SnowflakeMaterialData> defaultSnowflakeMaterialData;
  Ref<engine::Mesh> _renderer;
  Ref<PolygonCollider> _collider;
  Rect originalBounds;
  bool _isDirty = false;
  Asset<Geometry> originalMesh;
  Asset<SnowflakeMaterialData> originalView, current;
  std::vector<Vec2> originalColliderVertices;
  Asset<Texture> _texture;
};

// The whole snowflake: the paper's picture seen through masks whose shape is a picture of the wedge's copies.
class FullSnowflake : public Component {
 public:
  AUTHORED(FullSnowflake, Component, maskSprite, mask, maskShadow, parts);

  void UpdateView(const SnowflakeMaterialData& data);
  // Every copy shows the one cut wedge with the paper's pattern.
  void UpdateMesh(const SnowflakeMaterialData& data, const Asset<Geometry>& mesh);
  void UpdateMask(const Asset<Texture>& texture);

  const Asset<Picture>& MaskPicture() const { return mask->picture; }

 private:
  Ref<Sprite> maskSprite;
  Ref<engine::Mask> mask, maskShadow;
  std::vector<Ref<engine::Mesh>> parts;
};

class SnowflakeMaterialContentButton;

// The panel of paper buttons, in order; the first is the default paper.
class SnowflakeMaterialHolder : public Component {
 public:
  AUTHORED(SnowflakeMaterialHolder, Component, retractablePanel, snowflakeMaterialContentButtons);

  Event<Asset<SnowflakeMaterialData>> OnMaterialSelected;

  void SnowflakeMaterialSelected(Asset<SnowflakeMaterialData> data) { OnMaterialSelected(std::move(data)); }
  void SetDefaultSelected(int index);
  Asset<SnowflakeMaterialData> GetDataByIndex(int index) const;
  Ref<Additions::RetractableUI::RetractablePanel> RetractablePanel() const { return retractablePanel; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Additions::RetractableUI::RetractablePanel> retractablePanel;
  std::vector<Ref<SnowflakeMaterialContentButton>> snowflakeMaterialContentButtons;
};

// One paper button. All of them are one radio group: the paper is applied before the buttons change their looks.
class SnowflakeMaterialContentButton : public Component {
 public:
  AUTHORED(SnowflakeMaterialContentButton, Component, snowflakeMaterialData, _state);
  BINDABLE(Button_OnClick);

  Event<Asset<SnowflakeMaterialData>> OnSucceededClick;

  void Button_OnClick();
  void ImmediateSelect() { Button_OnClick(); }
  void SetSelectedState(bool selected) { _selectable->SetSelected(selected); }
  bool IsSelected() const { return _selectable->IsSelected(); }
  const Asset<SnowflakeMaterialData>& SnowflakeMaterialData() const { return snowflakeMaterialData; }

 private:
  static inline Event<Ref<SnowflakeMaterialContentButton>> _onSucceededClick;

  void OnCreated() override;
  void OnDestroyed() override {
    _onSucceededClick.Remove(this, &SnowflakeMaterialContentButton::SkinItemButton_OnSucceededClick);
  }
  void OnEnabled() override { SetSelectedState(false); }
  void SkinItemButton_OnSucceededClick(Ref<SnowflakeMaterialContentButton> button);

  Asset<Cutting::SnowflakeMaterialData> snowflakeMaterialData;
  Ref<Node> _state;
  Ref<UISelect::ISelectable> _selectable;
};

}  // namespace Cutting
