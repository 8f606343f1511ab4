// A setter composes a look from pieces and puts it on a skeleton: ReleaseAllSkins, then SetSkin for each piece (the
// later wins), then ApplySkin. "null" adds nothing.
#pragma once

#include "characters/skins/skin_catalog.h"
#include "engine/animation/skeleton/puppet.h"

// Stands between a setter and one skeleton, in the world or in a canvas.
class SkinHandlerBase {
 public:
  explicit SkinHandlerBase(Ref<Puppet> skeleton) : _skeleton(skeleton) {}

  const Skin* GetSkin(std::string_view skinName) const;
  void ApplySkin(Skin skin) { _skeleton->Wear(std::move(skin)); }
  // The skeleton's picture of that short name. Throws when it has none.
  Asset<Picture> GetMaterial(std::string_view originalMaterialName) const;
  void ApplyMaterial(std::string_view originalMaterialName, Asset<Picture> customMaterial);
  void CancelMaterial(std::string_view originalMaterialName) { _skeleton->ReplacePicture(originalMaterialName, {}); }
  void ClearAllMaterials();

 private:
  Ref<Puppet> _skeleton;
};

// Both kinds of skeleton are puppets, so one handler serves them.
using AnimationSkinHandler = SkinHandlerBase;
using GraphicSkinHandler = SkinHandlerBase;

class ISkinSetter {
 public:
  virtual ~ISkinSetter() = default;

  virtual void SetSkin(std::string_view name) = 0;
  virtual void ApplySkin() = 0;
  virtual void ReleaseAllSkins() = 0;
};

// Knows catalogue pieces too. An unknown piece is logged and left out, since it may come from a stored outfit.
class SkinSetter : public ISkinSetter {
 public:
  SkinSetter(SkinHandlerBase handler, std::unique_ptr<ISkinProvider> provider)
      : _skinProvider(std::move(provider)), _skinHandler(handler) {}

  void SetSkin(std::string_view name) override;
  void ApplySkin() override;
  void ReleaseAllSkins() override;

 private:
  std::unique_ptr<ISkinProvider> _skinProvider;
  SkinHandlerBase _skinHandler;
  std::vector<Asset<SkinData>> _skinDatas;
  Skin _skin;
};

// Knows only plain skins, and throws for any other name.
class DefaultSkinSetter : public ISkinSetter {
 public:
  explicit DefaultSkinSetter(Ref<Puppet> skeletonComponent) : _skeletonComponent(skeletonComponent) {}

  void SetSkin(std::string_view name) override;
  void ApplySkin() override { _skeletonComponent->Wear(std::exchange(_skin, Skin())); }
  void ReleaseAllSkins() override {}

 private:
  Ref<Puppet> _skeletonComponent;
  Skin _skin;
};
