// The list of downloadable bundles, their start and their reload (docs/downloads.md). While bundles are off in the
// project settings, as they usually are, the list is empty.
#pragma once

#include "media/bundles/main_manifest.h"
#include "media/bundles/managed_bundle.h"

namespace QEL::AssetBundles {

// The asset "AssetBundlesSettings".
class BundlesSettingsData : public DataAsset {
 public:
  AUTHORED(BundlesSettingsData, DataAsset, manifest_state, update_manifest_delay, debug_mode, wait_network_for_sounds,
           global_bundle_storage_alernativePath, bundles);

  ManifestLogic manifest_state = ManifestLogic::Disabled;
  int update_manifest_delay = 7;  // days; 0 for every start
  bool debug_mode = false;
  bool wait_network_for_sounds = false;
  std::string global_bundle_storage_alernativePath;
  std::vector<ManagedBundle> bundles = {{PathInfo("main", ".locale"), true},
                                        {PathInfo("main", "nonlanguage.locale"), false}};
};

class BundlesManager {
 public:
  static constexpr int localizedBundle = 0, nonLocalizedBundle = 1;

  static BundlesSettingsData* settings();
  static void StaticAwake();

  static int CountBundles() { return settings() ? int(settings()->bundles.size()) : 0; }
  static Ref<ManagedBundle> GetBundle(int index);
  static Ref<ManagedBundle> GetBundle(std::string_view postfix);
  static ManagedBundle& Require(int index);  // throws when there is none
  static void LoadForNextScene(int index, const ManagedBundle::Receiver& completed);
  static void LoadAsync(int index, const ManagedBundle::Receiver& completed);

  static void UpdateAndReloadAllBundles();
  static void ReloadAllBundlesAndScene();
  static void AddReloadBundlesToHiddenMenu(Ref<Node> parent);

 private:
  static void Reload(const Manifest& manifest);
  static void PrepareLoaders();
  static void ZeroSceneUnload(const std::string& scene);
  static void PrepareNext();

  static inline int prepareNowIndex = 0;
};

}  // namespace QEL::AssetBundles
