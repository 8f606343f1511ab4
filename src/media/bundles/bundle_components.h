// Components that show a bundle's progress or content. They remove themselves while bundles are off.
#pragma once

#include "engine/input/finger_events.h"
#include "framework/framework.h"
#include "model/language.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace QEL::AssetBundles {

class BundleBehaviour : public Component {
 public:
  AUTHORED(BundleBehaviour, Component);

 protected:
  virtual void Init() = 0;

 private:
  void OnCreated() final;
};

class BundleLoadingProgress : public BundleBehaviour {
 public:
  AUTHORED(BundleLoadingProgress, BundleBehaviour, bundle, progress, percent);

 protected:
  void Init() override {}
  virtual void OnDone() {}

  int bundle = 0;
  Ref<Image> progress;
  Ref<Label> percent;
  float lastValue = 0;

 private:
  void OnFrame() override;
};

// Fills the flag of a newly chosen language over the greyed flag of a LangButton.
class LanguageBundleProgress : public BundleLoadingProgress {
 public:
  AUTHORED(LanguageBundleProgress, BundleLoadingProgress);

 private:
  void Init() override;
  void OnFirstFrame() override;
  void OnTargetChanged(Language target);
  void OnDone() override;
};

class ImageFromBundle : public BundleBehaviour {
 public:
  AUTHORED(ImageFromBundle, BundleBehaviour, sprite_name, bundle);

 private:
  void Init() override {}
  void OnEnabled() override;
  void OnDisabled() override;
  void Refresh();

  std::string sprite_name;
  int bundle = 0;
};

// Works once.
class UpdateAssetBundlesButton : public BundleBehaviour, public ClickListener {
 public:
  AUTHORED(UpdateAssetBundlesButton, BundleBehaviour);

 private:
  void Init() override { valid = true; }
  void OnClick(const FingerEvent&) override;

  bool valid = false;
};

}  // namespace QEL::AssetBundles
