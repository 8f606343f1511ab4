/*
 * Ties components to bundles by index. A progress component polls its bundle on each frame and
 * redraws on a change; the language one is started again by the storage's target event, and the
 * image one looks its picture up when enabled. Init runs only if bundles are allowed.
 */
#include "media/bundles/bundle_components.h"

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/agents/next_frame_call.h"
#include "media/bundles/bundles_manager.h"
#include "media/bundles/localization_bundles.h"
#include "media/localization/lang_button.h"
#include "media/localization/localization_manager.h"

namespace QEL::AssetBundles {

REGISTER(BundleBehaviour);
REGISTER(BundleLoadingProgress);
REGISTER(LanguageBundleProgress);
REGISTER(ImageFromBundle);
REGISTER(UpdateAssetBundlesButton);

void BundleBehaviour::OnCreated() {
  if (QELSettings::AllowedAssetBundles()) return Init();
  SetEnabled(false);
  DestroyComponent();
}

void BundleLoadingProgress::OnFrame() {
  const float value = BundlesManager::Require(bundle).progress();
  // Nothing is drawn while the value stays the same. As lastValue starts at 0, a bundle still at 0
  // leaves the authored look alone.
  if (std::exchange(lastValue, value) == value) return;
  if (progress) progress->SetFill(value);
  // The fraction is cut, not rounded: 0.429 shows 42%. The text is blanked at the end.
  if (percent) percent->SetText(value == 1 ? " " : fmt::format("{}%", int(value * 100)));
  if (value == 1) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void LanguageBundleProgress::Init() {
  // Authored references win; only missing ones are looked for below.
  if (!progress) progress = FindBelow<Image>();
  if (!percent) percent = FindBelow<Label>();
  progress->SetEnabled(false);
}

void LanguageBundleProgress::OnFirstFrame() {
  if (const auto storage = LocalizationManager::Storage().As<LocalizationBundles>())
    storage->OnTargetChanged.Add(this, &LanguageBundleProgress::OnTargetChanged);
}

void LanguageBundleProgress::OnTargetChanged(Language target) {
  const Ref<LangButton> langButton = Get<LangButton>();
  langButton->GetButtonImage()->color = {0.5f, 0.5f, 0.5f, 1};
  progress->picture = langButton->GetLangSprite(target);
  progress->SetEnabled(true);
  lastValue = -1;  // a cached bundle is there before the next frame
  SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
  Get<LangButton>()->GetButtonImage()->color = kWhite;
  progress->picture = nullptr;
  progress->SetEnabled(false);
}

void ImageFromBundle::OnEnabled() {
  Refresh();
  // Only a localized bundle changes with the language. The refresh waits for the next frame, after
  // the handlers of this event have run.
  if (BundlesManager::Require(bundle).localized)
    LocalizationManager::OnLanguageLoaded.Add(this, [this] { NextFrameCall::Add({this, &ImageFromBundle::Refresh}); });
}

void ImageFromBundle::OnDisabled() { LocalizationManager::OnLanguageLoaded.Remove(this); }

void ImageFromBundle::Refresh() {
  // A failed lookup leaves the present picture in place.
  if (Asset<Picture> picture; BundlesManager::Require(bundle).TryLoadAsset(sprite_name, picture))
    Get<Image>()->picture = picture;
}

void UpdateAssetBundlesButton::OnClick(const FingerEvent&) {
  if (std::exchange(valid, false)) BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace QEL::AssetBundles
