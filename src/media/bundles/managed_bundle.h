// One entry of the list of bundles: where it lives, which scenes need it, and the bundle itself once it is loaded.
// As a scene offer it loads what the next scene needs, and lets go of what it does not. What was taken from a bundle
// lives for as long as anyone holds it, unloaded or not.
#pragma once

#include "framework/settings/path_info.h"
#include "media/bundles/load_asset_bundle.h"

namespace QEL::AssetBundles {

struct BundleManifest;

class ManagedBundle : public Object, public ISceneOffer {
 public:
  static constexpr std::string_view globalVersionFolder = "gvf";
  using Receiver = LoadAssetBundle::Receiver;

  ManagedBundle() = default;
  ManagedBundle(PathInfo path, bool localized) : path(std::move(path)), localized(localized) {}

  bool isLoaded() const { return bool(bundle); }
  const Bundle& loadedBundle() const { return bundle; }
  float progress() const { return loader ? loader->progress() : isLoaded(); }
  bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
  bool isInfinityAttemptsRestartAfterError() const {
    return allowRestartAfterErrorAttemts == std::numeric_limits<int>::max();
  }
  std::string name() const;
  std::string GetURL(Language lang) const;
  std::string ToString() const;
  bool IsGlobalVersionFolder() const { return versionFolder == globalVersionFolder; }
  bool IsCached() { return GetLoader().IsCached(); }
  bool IsCached(Language lang, BundleHash hash) const { return BundleCache::Holds(GetURL(lang), hash); }
  bool operator==(const ManagedBundle& other) const { return path == other.path; }

  template <Loadable T>
  bool TryLoadAsset(std::string_view asset, Asset<T>& result) const {
    result = bundle ? bundle->Load<T>(asset) : nullptr;
    return bool(result);
  }

  // --- The next load. A loader that has finished is never used again.
  LoadAssetBundle& PrepareLoader(const std::string& url);
  LoadAssetBundle& GetLoader() { return PrepareLoader(""); }
  void SetTargetLang(Language lang) { PrepareLoader(GetURL(lang)); }
  void WaitNetworkReachable(bool wait) { GetLoader().SetWaitNetworkReachable(wait); }
  void AllowUpdateApp(bool allow) { GetLoader().AllowUpdateApp(allow); }
  void AllowRestartAfterError(auto attempts) { GetLoader().AllowRestartAfterError(attempts); }
  BundleHash GetHash() { return GetLoader().Hash(); }
  void SetHash(BundleHash hash) { GetLoader().SetHash(hash); }
  void SetHash(const BundleManifest& manifest);
  void OnNextLoad(const Receiver& callback) { GetLoader().OnComplete(callback); }
  void OnComplete(const Receiver& callback) { OnNextLoad(callback); }
  void UnsubscribeNextLoad(const Receiver& callback);
  void Unsubscripted(const Receiver& callback) { UnsubscribeNextLoad(callback); }
  void OnEachLoad(const Receiver& callback) { eachLoad.Add(callback); }

  void LoadForNextScene();
  void LoadAsync();
  void LoadOnZeroScene();
  void AbortLoad();
  void Unload(bool quietly = false);
  void Dispose();

  // --- Start-up
  void InitDependentLogic();
  bool IsNeedPrepareLoad();

  bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
  bool IsValid() override { return true; }
  int priority() const override { return 500; }
  bool type() const override { return false; }
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  SceneNames ScenesList() const override { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }
  std::string OfferScene() const override { return name(); }

  PathInfo path;
  std::string versionFolder{globalVersionFolder};
  int allowRestartAfterErrorAttemts = LoadAssetBundle::kUsualAttempts;
  std::vector<std::string> dependentScenesArray;
  bool dependentAllScenes = false;
  bool localized = false;     // there is one for each language
  bool awakePrepare = false;  // it is fetched in the background after start-up
  bool unloadOnOtherScenes = false;
  RECORD(path, versionFolder, allowRestartAfterErrorAttemts, dependentScenesArray, dependentAllScenes, localized,
         awakePrepare, unloadOnOtherScenes);

 private:
  void InitHash();
  bool PrepareLoadAction();
  void OnBundleLoaded(const Bundle& loaded);

  Bundle bundle;
  std::shared_ptr<LoadAssetBundle> loader;
  Event<const Bundle&> eachLoad;
};

}  // namespace QEL::AssetBundles
