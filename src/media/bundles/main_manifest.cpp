#include "media/bundles/main_manifest.h"

#include "engine/platform/settings.h"
#include "framework/agents/next_frame_call.h"
#include "framework/settings/qel_settings.h"
#include "framework/utilities/utils.h"
#include "media/bundles/bundles_manager.h"

namespace QEL::AssetBundles {
namespace {

constexpr int kCacheVersions = 15;

const PathInfo& LanguagePath() { return BundlesManager::Require(BundlesManager::localizedBundle).path; }

}  // namespace

std::string LoadManifestBundle::GetMainManifestURL() {
  return PathInfo(LanguagePath().prefix, PathInfo::GetPlatformFolderName()).Path();
}

LoadManifestBundle::LoadManifestBundle(std::string url) : LoadAssetBundle(std::move(url)) {
  AllowUpdateApp(false).AllowRestartAfterError(0).OnComplete({this, &LoadManifestBundle::Read});
}

void LoadManifestBundle::Read(const Bundle& bundle) {
  Manifest manifest;
  if (const ContentEntry* entry = bundle ? bundle->Find("text", BundleManifest::kAssetName) : nullptr) {
    Attempt("Read the manifest", [&] {
      manifest =
          std::make_shared<BundleManifest>(FromJson<std::map<std::string, std::string>>(entry->Describe().Text()));
    });
  }
  std::exchange(_on_manifest, {}).Raise(manifest);
}

Ref<LoadManifestBundle> MainManifest::GetManifest(const Callback<const Manifest&>& result_call, bool force_up_version) {
  if (!result_call) throw std::invalid_argument("resul_call");
  if (!loader && !IsEnabledManifestLogic()) manifest_state = State::NotFound;
  const bool is_known = manifest_state == State::Loaded || manifest_state == State::NotFound;
  if (is_known && (!force_up_version || !IsEnabledManifestLogic())) {
    CallResult{result_call}.Call();
    return nullptr;
  }
  if (loader) {
    loader->OnComplete(result_call);
    return loader.get();
  }
  const uint32_t version = QELSettings::settings().global_assets_version() * (CacheVersion(force_up_version) + 1);
  manifest_state = State::Empty;
  const auto started = loader = std::make_shared<LoadManifestBundle>(LoadManifestBundle::GetMainManifestURL());
  started->OnComplete({Owner::RunLong(), BufferManifest});
  started->OnComplete(result_call);
  started->SetVersion(version).SetWaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds);
  started->LoadOnZeroScene();
  return loader.get();
}

int MainManifest::CacheVersion(bool force_up_version) {
  const int stored = std::clamp(Settings::GetInt(lastManifestCachePref), 0, kCacheVersions);
  const int delay = BundlesManager::settings()->update_manifest_delay;
  const bool is_due =
      manifest_state == State::Empty && (delay <= 0 || Utils::HasTimePassed(timeCheckManifestPref, delay, true));
  if (Platform::Network() == NetworkState::None || !(force_up_version || is_due)) return stored;

  const int next = stored % kCacheVersions + 1;
  Settings::SetInt(lastManifestCachePref, next);
  if (delay > 0) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
  NextFrameCall::SavePrefs();
  return next;
}

void MainManifest::BufferManifest(const Manifest& manifest) {
  instance = manifest;
  manifest_state = manifest ? State::Loaded : State::NotFound;
  loader.reset();
}

void MainManifest::Unload() {
  instance.reset();
  manifest_state = State::Unloaded;
}

bool MainManifest::HasState(ManifestLogic logic) {
  const BundlesSettingsData* settings = BundlesManager::settings();
  return settings && BundleManifestStateExtension::HasState(settings->manifest_state, logic);
}

bool MainManifest::IsEnabledManifestLogic() { return BundlesManager::settings() && !HasState(ManifestLogic::Disabled); }

void MainManifest::UpdateAvailableLanguagesList(const Manifest& manifest) {
  if (manifest && HasState(ManifestLogic::CheckLanguages))
    QELSettings::settings().available_languages = *GetAvailableInManifes(manifest);
}

std::optional<std::vector<Language>> MainManifest::GetAvailableInManifes(
    const Manifest& manifest, std::vector<std::string>* not_localized_result) {
  if (!manifest) {
    Note(
        "Main Asset Bundle Manifest are not found and added available languages skipped.\nAsset Bundle with main "
        "Manifest must be placed: " +
        LoadManifestBundle::GetMainManifestURL());
    return std::nullopt;
  }
  std::vector<Language> languages = QELSettings::settings().localized_local_storage;
  for (const auto& [name, hash] : manifest->hashes) {
    const size_t stem = name.size() - std::min(name.size(), LanguagePath().postfix.size());
    const auto lang = Utils::ToEnum<Language>(name.substr(0, stem));
    if (lang == Language::None && not_localized_result) not_localized_result->push_back(name);
    if (lang != Language::None && !std::ranges::count(languages, lang)) languages.push_back(lang);
  }
  return languages;
}

}  // namespace QEL::AssetBundles
