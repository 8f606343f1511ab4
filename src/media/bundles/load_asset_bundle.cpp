/*
 * Runs one load as a routine that tries a local file, then the cache, then the network. Download
 * makes a new request for each attempt and sorts its outcome: not found, accepted, repeated at
 * once, or counted as an error and repeated after a pause. Apart from the endless wait after a
 * missing bundle, the routine's own endings go through BreakLoad, which marks the load done and
 * then tells the receivers. The choice of the second server is shared by all loads.
 */
#include "media/bundles/load_asset_bundle.h"

#include "engine/formats/files.h"
#include "engine/formats/url.h"
#include "engine/platform/web_request.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_message.h"
#include "framework/views/warning_panel.h"
#include "media/bundles/bundles_manager.h"
#include "services/analytics/analytics_manager.h"

namespace QEL::AssetBundles {
namespace {

constexpr int kNotFound = 404;
constexpr float kSecondsBetweenAttempts = 3;

void Report(std::string_view news) {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadAssetBundle::analyticsTable, news);
}

// Dropping a request that still runs aborts it.
struct ReleasedAtEnd {
  // Holds a reference to the member, so each way out of a pass of the loop, be it a return or a
  // continue, empties it.
  ~ReleasedAtEnd() { held.reset(); }
  std::unique_ptr<WebRequest>& held;
};

bool WasCutOff(const WebRequest& request) {
  return request.Result() == WebResult::ConnectionError && request.ReceivedBytes() < request.ExpectedBytes();
}

std::string FailureOf(const WebRequest& request) {
  if (request.Result() == WebResult::TimedOut) return "Timeout";
  // The transfer went well, but the bytes were refused as a bundle.
  if (request.Succeeded()) return fmt::format("Bundle is Null|Code:{}", request.Status());
  return fmt::format("{}|Code:{}", request.Error(), request.Status());
}

}  // namespace

LoadAssetBundle& LoadAssetBundle::OnComplete(const Receiver& callback) {
  OnLoadDone.Add(callback);
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
  return SetVersion(QELSettings::settings().global_assets_version());
}

Bundle LoadAssetBundle::Load() {
  const Bundle bundle = LoadFromFile();
  loadPrepared = true;
  // The base method is called by name because this class's own Dispose would clear the receivers
  // before they are told.
  LoadableObject::Dispose();
  CallLoadDoneEvent(bundle);
  return bundle;
}

void LoadAssetBundle::Dispose() {
  LoadableObject::Dispose();
  OnLoadDone.Clear();
}

Routine LoadAssetBundle::GetInstruction() {
  // An all-zero hash counts as no version chosen, so the global one is used.
  if (bundle_hash == BundleHash()) SetGlobalVersion();
  if (!IsValidURL()) {
    Note("Start Local load: " + identifier());
    co_return BreakLoad(LoadFromFile());
  }
  cached_version = IsCached();
  Note(fmt::format("Start Load: {} Cached: {}", identifier(), cached_version));
  if (cached_version) {
    // Only a cached bundle that opens, whole and with its hash, counts; one that does not is fetched again.
    if (const Bundle cached = BundleCache::Load(identifier(), bundle_hash)) {
      Note(fmt::format("Complete: {} Cached: {}", identifier(), cached_version));
      co_return BreakLoad(cached);
    }
    // From here on the result comes from the network, and the later log lines should say so.
    cached_version = false;
  }

  if (allow_wait_connection) {
    co_await NetworkReachabilityHandler::WaitAllowLoading(
        [this] { return allow_wait_connection && !isDone(); },
        [this] { return loadMode == Mode::modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel(); });
  } else if (Platform::Network() == NetworkState::None) {
    Note("Skip Load: " + identifier() + " Not Reachable network");
    co_return BreakLoad(nullptr);
  }
  Report("Started");
  co_await Download();
}

Bundle LoadAssetBundle::LoadFromFile() const {
  return BundleCache::Open(identifier(), ReadFile(identifier()).value_or(""));
}

Routine LoadAssetBundle::Download() {
  // With 3 allowed and each failure counted once, the count goes 2, 1, 0 and the fourth failure
  // ends the load.
  attempts_left = allowed_attempts;
  while (!isDone()) {
    load_operation = std::make_unique<WebRequest>(
        isUsingAlternativeServer && !AlternativeURL().empty() ? AlternativeURL() : identifier(),
        WebOptions{.stall_seconds = float(QELSettings::settings().asset_bundle_request_timeout)});
    const ReleasedAtEnd release{load_operation};
    const WebRequest& request = *load_operation;
    co_await Follow(request);
    // The load itself may have been ended while the request was running; its result is then not
    // wanted.
    if (isDone()) co_return;
    if (request.Status() == kNotFound) co_return co_await AnswerNotFound(request.Url());
    if (Accept(request)) co_return;
    if (RepeatsAtOnce(request)) continue;

    // A failure costs two attempts when the load does not wait for a connection or is not on a
    // phone. With 3 allowed, the first failure leaves 1 and the second ends the load. The second
    // call repeats last_error, so it sends no further report.
    const bool counts_double = !allow_wait_connection || !Platform::IsMobile();
    if (IsBreakOnError(FailureOf(request)) || (counts_double && IsBreakOnError(last_error))) co_return;
    co_await Seconds(kSecondsBetweenAttempts);
  }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the caller owns the request and awaits this.
Routine LoadAssetBundle::Follow(const WebRequest& request) {
  for (NetworkPanel network_panel; !request.IsDone() && !isDone();) {
    // The first size announced is kept through later attempts.
    if (content_length == 0) content_length = request.AnnouncedBytes();
    _progress = request.Progress();
    // Once an error has been recorded, the panel is no longer updated.
    if (last_error.empty()) network_panel.Update();
    co_await NextFrame();
  }
}

Routine LoadAssetBundle::AnswerNotFound(std::string url) {
  if (!allow_update_app_dialogue || !Platform::IsMobile()) co_return BreakLoad(nullptr);
  ServiceMessage::Hide();
  Report("Not found " + url);
  // The routine never ends after this, so the receivers hear nothing.
  WarningPanel::ShowUpdateApplication();
  while (true) co_await NextFrame();
}

bool LoadAssetBundle::Accept(const WebRequest& request) {
  const Bundle bundle = request.Succeeded() ? BundleCache::Open(identifier(), request.Body(), bundle_hash) : nullptr;
  if (!bundle) return false;
  Note(fmt::format("Complete: {} Cached: {}", request.Url(), cached_version));
  // Stored only after Open has taken the bytes, and before the other versions go.
  BundleCache::Store(identifier(), bundle_hash, request.Body());
  Report("Done");
  BundleCache::ClearOtherCachedVersions(identifier(), bundle_hash);
  // Comes last, since the receivers run inside it and should find the cache already up to date.
  BreakLoad(bundle);
  return true;
}

// The first download that breaks off costs no attempt, and neither does the change to the second server.
bool LoadAssetBundle::RepeatsAtOnce(const WebRequest& request) {
  // The flag is touched only by a real cut-off. A second one falls through to the change of server
  // below.
  if (WasCutOff(request) && !std::exchange(_was_cut_off, true)) {
    Report("Not fully downloaded");
    Note(fmt::format("Bundle was loaded not fully: {}:{}/{}", request.Url(), request.ReceivedBytes(), content_length));
    ClearAllCachedVersions();
    return true;
  }
  // Bytes that arrived but were refused do not change the server, nor does a failure on the second
  // server itself.
  if (request.Succeeded() || AlternativeURL().empty() || request.Url() == AlternativeURL()) return false;
  // Another load may have made the change already; this one then repeats there without announcing
  // it again.
  if (!std::exchange(isUsingAlternativeServer, true)) {
    Complain(fmt::format("Change server from: {} to: {}", QELSettings::settings().global_bundle_storage_path,
                         BundlesManager::settings()->global_bundle_storage_alernativePath));
    Report("Change server");
  }
  return true;
}

bool LoadAssetBundle::IsBreakOnError(std::string message) {
  if (message.empty()) message = "Skip on lost connection";
  Complain(fmt::format("Load error: {}. URL: {}", message, identifier()));
  // The same error in a row is reported once.
  if (message != last_error) Report(message);
  if (attempts_left <= 0) {
    BreakLoad(nullptr);
    return true;
  }
  Note(fmt::format("Attempts left:{}", --attempts_left));
  last_error = std::move(message);
  return false;
}

std::string LoadAssetBundle::AlternativeURL() const {
  const std::string& root = QELSettings::settings().global_bundle_storage_path;
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (root.empty() || !settings || settings->global_bundle_storage_alernativePath.empty()) return "";
  // With root "one" and alternative "two", "one/main" becomes "two/main". An address without the
  // root stays the same, so RepeatsAtOnce sees no second server.
  return Replaced(identifier(), root, settings->global_bundle_storage_alernativePath);
}

void LoadAssetBundle::BreakLoad(const Bundle& result) {
  loaddedBundle = result;
  ServiceMessage::Hide();
  // Done before the receivers are raised, and through the base method, which leaves OnLoadDone
  // filled for the next line.
  LoadableObject::Dispose();
  if (OnLoadDone.HasHandlers()) return OnLoadDone.Raise(result);
  Complain(fmt::format(
      "Load '{}' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
      "recommended to manage the downloaded AssetBundles for free resources.",
      FileNameInUrl(identifier())));
}

}  // namespace QEL::AssetBundles
