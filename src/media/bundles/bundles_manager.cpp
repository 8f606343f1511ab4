/*
 * Loads the settings, fetches the manifest at the start and then prepares bundles one after
 * another once the zero scene is unloaded. A reload fetches the manifest again, unloads what was
 * loaded, queues it for the next scene and switches scenes to set that off. Callers reach bundles
 * by index or postfix, and all of them share the one list in the settings asset.
 */
#include "media/bundles/bundles_manager.h"

#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/hidden_menu/hidden_window.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL::AssetBundles {

REGISTER(BundlesSettingsData);
HIDDEN_MENU_EXTENSION(Utility, 0, BundlesManager::AddReloadBundlesToHiddenMenu);

BundlesSettingsData* BundlesManager::settings() {
  static Asset<BundlesSettingsData> data;
  // Null while bundles are off, which makes CountBundles 0 and every lookup come back empty. A
  // missing asset is replaced by the defaults, so it is looked for only once.
  if (!data && QELSettings::AllowedAssetBundles()) {
    data = Catalog::Load<BundlesSettingsData>("AssetBundlesSettings");
    if (!data) data = std::make_shared<BundlesSettingsData>();
    QELDebugExtensions::SetEnabled(QELDebug::AssetBundles, data->debug_mode);
  }
  return data.get();
}

void BundlesManager::StaticAwake() {
  AwakeStatic::Done();
  if (QELSettings::AllowedAssetBundles()) MainManifest::GetManifest({Owner::RunLong(), PrepareLoaders});
}

Ref<ManagedBundle> BundlesManager::GetBundle(int index) {
  return index >= 0 && index < CountBundles() ? &settings()->bundles[index] : nullptr;
}

Ref<ManagedBundle> BundlesManager::GetBundle(std::string_view postfix) {
  for (int index = 0; index < CountBundles(); ++index) {
    // The first match wins if two bundles share a postfix.
    if (GetBundle(index)->path.postfix == postfix) return GetBundle(index);
  }
  return nullptr;
}

ManagedBundle& BundlesManager::Require(int index) {
  if (!GetBundle(index)) throw std::out_of_range(fmt::format("Not found bundle with index {}", index));
  return *GetBundle(index);
}

void BundlesManager::LoadForNextScene(int index, const ManagedBundle::Receiver& completed) {
  // The receiver is added before the load starts, so that it cannot miss an early result.
  Require(index).OnNextLoad(completed);
  Require(index).LoadForNextScene();
}

void BundlesManager::LoadAsync(int index, const ManagedBundle::Receiver& completed) {
  Require(index).OnNextLoad(completed);
  Require(index).LoadAsync();
}

void BundlesManager::UpdateAndReloadAllBundles() {
  MainManifest::GetManifest({Owner::RunLong(), MainManifest::UpdateAvailableLanguagesList}, /*force_up_version=*/true);
  ReloadAllBundlesAndScene();
}

void BundlesManager::ReloadAllBundlesAndScene() { MainManifest::GetManifest({Owner::RunLong(), Reload}); }

void BundlesManager::Reload(const Manifest& manifest) {
  // Without a manifest the loaded bundles and the scene stay as they are.
  if (!manifest) return;
  for (ManagedBundle& bundle : settings()->bundles) {
    if (!bundle.isLoaded()) continue;
    bundle.Unload(/*quietly=*/true);
    bundle.LoadForNextScene();
  }
  // The testers' menu is no scene that could be loaded.
  const auto menu = World::Find<HiddenInformation::HiddenWindow>();
  SceneLoaderBase::SwitchToScene(menu ? menu->backToSceneName : World::ActiveScene());
}

void BundlesManager::AddReloadBundlesToHiddenMenu(Ref<Node> parent) {
  CanvasConstructor::AddButton(parent, "Update bundles", {parent, UpdateAndReloadAllBundles});
}

void BundlesManager::PrepareLoaders() {
  for (ManagedBundle& bundle : settings()->bundles) bundle.InitDependentLogic();
  World::scene_unloaded.AddOnce(Owner::RunLong(), ZeroSceneUnload);
}

void BundlesManager::ZeroSceneUnload(const std::string& scene) {
  // Unloading any other scene leaves the handler in place to wait for the zero scene.
  if (scene != SceneLoaderBase::zero_scene) return;
  World::scene_unloaded.Remove(Owner::RunLong(), ZeroSceneUnload);
  PrepareNext();
}

void BundlesManager::PrepareNext() {
  while (prepareNowIndex < CountBundles()) {
    // The index moves on before the load starts, because the receiver calls this method again.
    // With two bundles, 0 is loaded while prepareNowIndex is already 1, and its completion goes on
    // with 1. Bundles that need no preparing are passed over in the loop.
    const int index = prepareNowIndex++;
    if (Require(index).IsNeedPrepareLoad()) return LoadAsync(index, {Owner::RunLong(), PrepareNext});
  }
}

}  // namespace QEL::AssetBundles
