// The manifest lists the bundles on the server with their hashes. It is a bundle itself, whose version is a counter:
// raising that, every few days and only with a network, makes it be downloaded afresh.
#pragma once

#include "media/bundles/load_asset_bundle.h"
#include "model/language.h"

namespace QEL::AssetBundles {

// Bits.
NAMED_ENUM(ManifestLogic, Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6);

struct BundleManifestStateExtension {
  static bool HasState(ManifestLogic current, ManifestLogic valid) { return (int(current) & int(valid)) == int(valid); }
};

struct BundleManifest {
  static constexpr std::string_view kAssetName = "AssetBundleManifest";

  BundleHash HashOf(const std::string& name) const {
    return BundleHash::Parse(hashes.contains(name) ? hashes.at(name) : "");
  }

  std::map<std::string, std::string> hashes;  // by the bundle's name
};

using Manifest = std::shared_ptr<const BundleManifest>;

class LoadManifestBundle : public LoadAssetBundle {
 public:
  static std::string GetMainManifestURL();

  explicit LoadManifestBundle(std::string url);
  void OnComplete(const Callback<const Manifest&>& callback) { _on_manifest.Add(callback); }

 private:
  void Read(const Bundle& bundle);

  Event<const Manifest&> _on_manifest;
};

class MainManifest {
 public:
  enum class State { Empty, Unloaded, Loaded, NotFound };
  // One handler, told the manifest as it is when called.
  struct CallResult {
    void Call() const { result_call(instance); }
    Callback<const Manifest&> result_call;
  };
  static constexpr std::string_view lastManifestCachePref = "MainManifestCacheVersion",
                                    timeCheckManifestPref = "MainManifestLastTime";

  // The answer is none when there is no manifest. Gives the running loader; none when it answered at once.
  static Ref<LoadManifestBundle> GetManifest(const Callback<const Manifest&>& result_call,
                                             bool force_up_version = false);
  static State GetState() { return manifest_state; }
  static void Unload();
  static bool HasState(ManifestLogic logic);
  static bool IsEnabledManifestLogic();

  static void UpdateAvailableLanguagesList(const Manifest& manifest);
  static std::optional<std::vector<Language>> GetAvailableInManifes(
      const Manifest& manifest, std::vector<std::string>* not_localized_result = nullptr);

 private:
  static int CacheVersion(bool force_up_version);
  static void BufferManifest(const Manifest& manifest);

  static inline Manifest instance;
  static inline State manifest_state = State::Empty;
  static inline std::shared_ptr<LoadManifestBundle> loader;
};

}  // namespace QEL::AssetBundles
