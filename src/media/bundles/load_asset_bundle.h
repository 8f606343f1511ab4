// Loads one bundle: from a file, from the cache, or from an https address, with further attempts and a second server.
// It is done by the time its receivers hear the result. A bundle that the server does not have means that this version
// of the game is too old: if that is allowed, it then says so and waits for ever.
#pragma once

#include "engine/platform/web_request.h"
#include "framework/scenes/loadable.h"
#include "media/bundles/bundle_cache.h"
#include "services/network/wait_allow_internet.h"

namespace QEL::AssetBundles {

class LoadAssetBundle : public LoadableObject {
 public:
  static constexpr std::string_view analyticsTable = "asset_bundle";
  static constexpr int kUsualAttempts = 3;
  using Receiver = Callback<const Bundle&>;  // with none after a failure

  static inline bool isUsingAlternativeServer = false;

  explicit LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}

  LoadAssetBundle& OnComplete(const Receiver& callback);
  LoadAssetBundle& SetGlobalVersion();
  LoadAssetBundle& SetVersion(uint32_t v) { return SetHash(BundleHash::OfVersion(v)); }
  LoadAssetBundle& SetHash(BundleHash h) { return With(bundle_hash, h); }
  LoadAssetBundle& SetWaitNetworkReachable(bool wait) { return With(allow_wait_connection, wait); }
  LoadAssetBundle& AllowUpdateApp(bool allow) { return With(allow_update_app_dialogue, allow); }
  LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? kUsualAttempts : 0); }
  LoadAssetBundle& AllowRestartAfterError(int attempts) { return With(allowed_attempts, attempts); }
  // Not while it is running.
  void SetURL(std::string url) { StartOver(std::move(url)); }
  void Reset() { SetURL(identifier()); }

  BundleHash Hash() const { return bundle_hash; }
  bool IsCached() const { return BundleCache::Holds(identifier(), bundle_hash); }
  void ClearAllCachedVersions() const { BundleCache::Clear(identifier()); }
  float progress() const override { return isDone() ? 1 : _progress; }

  // At once, from a file.
  Bundle Load();
  void Dispose() override;
  void CallLoadDoneEvent(const Bundle& bundle) { std::exchange(OnLoadDone, {}).Raise(bundle); }
  void HandleWaitServerConnection(bool isShow) { server_panel.ShowIf(isShow); }

  Event<const Bundle&> OnLoadDone;

 private:
  template <class T>
  LoadAssetBundle& With(T& field, T value) {
    field = value;
    return *this;
  }

  Routine GetInstruction() override;
  Bundle LoadFromFile() const;
  Routine Download();
  Routine Follow(const WebRequest& request);
  Routine AnswerNotFound(std::string url);
  bool Accept(const WebRequest& request);
  bool RepeatsAtOnce(const WebRequest& request);
  bool IsBreakOnError(std::string message);
  std::string AlternativeURL() const;
  void BreakLoad(const Bundle& result);

  BundleHash bundle_hash;
  bool allow_wait_connection = true, allow_update_app_dialogue = true;
  int allowed_attempts = kUsualAttempts, attempts_left = kUsualAttempts;
  std::string last_error;
  bool cached_version = false;  // it was in the cache when the load began
  Bundle loaddedBundle;
  std::unique_ptr<WebRequest> load_operation;  // the running attempt
  NetworkPanel server_panel;
  float _progress = 0;
  bool _was_cut_off = false;
};

}  // namespace QEL::AssetBundles
