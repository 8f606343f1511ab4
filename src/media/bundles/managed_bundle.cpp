#include "media/bundles/managed_bundle.h"

#include "engine/formats/url.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/const_settings.h"
#include "media/bundles/bundles_manager.h"
#include "media/localization/languages.h"

namespace QEL::AssetBundles {

std::string ManagedBundle::name() const {
  if (loader) return std::string(FileNameInUrl(loader->identifier()));
  return localized ? Languages::GetLanguageName() + path.postfix : std::string(FileNameInUrl(path.postfix));
}

std::string ManagedBundle::GetURL(Language lang) const {
  return path.Path(lang, PathInfo::LocalRoot().string(), PathInfo::GetPlatformFolderName(),
                   IsGlobalVersionFolder() ? QELSettings::settings().global_assets_version_folder() : versionFolder);
}

std::string ManagedBundle::ToString() const { return GetURL(localized ? Languages::GetLanguage() : Language::None); }

LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
  if (!loader || loader->isDone()) {
    loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
    InitHash();
  } else if (!url.empty() && url != loader->identifier()) {
    const Event<const Bundle&> receivers = loader->OnLoadDone;
    AbortLoad();
    PrepareLoader(url).OnLoadDone = receivers;
  }
  return loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
}

void ManagedBundle::InitHash() {
  if (MainManifest::HasState(ManifestLogic::CheckHashVersion)) {
    const auto take_hash = [asking = loader.get(), file = name()](const Manifest& manifest) {
      if (manifest) asking->SetHash(manifest->HashOf(file));
    };
    MainManifest::GetManifest({loader.get(), take_hash});
  } else if (IsGlobalVersionFolder()) {
    loader->SetGlobalVersion();
  } else {
    loader->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
  }
}

void ManagedBundle::SetHash(const BundleManifest& manifest) {
  LoadAssetBundle& prepared = GetLoader();
  prepared.SetHash(manifest.HashOf(name()));
}

void ManagedBundle::UnsubscribeNextLoad(const Receiver& callback) {
  if (loader) loader->OnLoadDone.Remove(callback);
}

void ManagedBundle::LoadForNextScene() {
  Note(fmt::format("State: {}", loader && loader->isDone()));
  if (!PrepareLoadAction()) return;
  Note("Init load for next scene bundle: " + name());
  loader->LoadForNextScene();
}

void ManagedBundle::LoadAsync() {
  if (!PrepareLoadAction()) return;
  Note("Init Async load bundle: " + name());
  std::shared_ptr(loader)->LoadAsync();
}

void ManagedBundle::LoadOnZeroScene() {
  if (!PrepareLoadAction()) return;
  Note("Init Zero scene load bundle: " + name());
  std::shared_ptr(loader)->LoadOnZeroScene();
}

// A loader that has finished is never started again: GetLoader makes a fresh one.
bool ManagedBundle::PrepareLoadAction() {
  if (bundle && Lowered(bundle->Name()) == Lowered(name())) {
    Note("Already loaded bundle: " + name());
    if (const auto waiting = std::exchange(loader, {})) waiting->CallLoadDoneEvent(bundle);
    return false;
  }
  GetLoader().OnLoadDone.AddOnce(this, &ManagedBundle::OnBundleLoaded);
  return true;
}

void ManagedBundle::OnBundleLoaded(const Bundle& loaded) {
  if (!loaded) return Note("OnBundleLoaded is Null");
  Unload(/*quietly=*/true);
  bundle = loaded;
  if (loader && loader->isDone()) loader.reset();
  Note("Loaded in memory " + bundle->Name());
  eachLoad.Raise(loaded);
}

void ManagedBundle::AbortLoad() {
  if (loader) std::exchange(loader, {})->Dispose();
}

void ManagedBundle::Unload(bool quietly) {
  if (!bundle) return;
  Note("Unload from memory " + bundle->Name());
  if (dependentAllScenes && !quietly) {
    Complain(bundle->Name() +
             " is dependent all scenes but you call unload Bundle. You must Load again for use Assets from Bundle");
  }
  bundle.reset();
}

void ManagedBundle::Dispose() {
  AbortLoad();
  Unload();
}

void ManagedBundle::InitDependentLogic() {
  // The settings own it, for the whole run.
  if (!IsEmpty()) SceneLoaderBase::AddOffer({std::shared_ptr<void>(), this});
  if (dependentAllScenes || ScenesList().contains(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
}

bool ManagedBundle::IsNeedPrepareLoad() {
  if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
  if (!unloadOnOtherScenes || dependentScenesArray.empty()) return true;
  Note(fmt::format("Cached {}", IsCached()));
  return !IsCached();
}

OfferReply ManagedBundle::TryShow(const std::string& current, const std::string& target) {
  Note(fmt::format("Check '{}'bundle dependencies for scene {}", name(), target));
  if (current == target) return OfferReply::Skipped;
  const bool is_needed = ScenesList().contains(target);
  if (isLoaded() && unloadOnOtherScenes && !is_needed) Unload();
  if (!isLoaded() && is_needed) LoadForNextScene();
  return OfferReply::Skipped;
}

}  // namespace QEL::AssetBundles
