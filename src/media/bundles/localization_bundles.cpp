#include "media/bundles/localization_bundles.h"

#include "engine/audio/sound.h"
#include "media/bundles/bundles_manager.h"
#include "media/localization/languages.h"
#include "media/localization/localization_manager.h"

namespace QEL::AssetBundles {
namespace {

ManagedBundle& Voices() { return BundlesManager::Require(BundlesManager::localizedBundle); }

bool HasManifest() { return MainManifest::GetState() == MainManifest::State::Loaded; }

Routine ReadClips(Bundle bundle, LocalizationBundles::LoadAudioAsync reader) {
  co_await NextFrame();
  reader.BufferClips(bundle->LoadAll<Sound>());
}

}  // namespace

void LocalizationBundles::LoadAudioAsync::Load(const Bundle& bundle) const {
  std::make_shared<LoadableObject::LoadableEnumerator>(ReadClips(bundle, *this), "Read sounds of " + bundle->Name())
      ->LoadForNextScene();
}

void LocalizationBundles::LoadAudioAsync::BufferClips(const std::vector<Asset<Sound>>& clips) const {
  if (localized && lang != handler->target_lang) return;  // another language was chosen meanwhile
  SoundTable& table = localized ? handler->language_sounds : handler->nonlanguage_sounds;
  if (clips.empty()) {
    Complain(fmt::format("{} AssetBundle have no AudioClips", localized ? "Localized" : "Non-Localized"));
  } else {
    table.Clear();
    for (const Asset<Sound>& clip : clips) table.AddSound(clip);
  }
  if (localized) handler->SetReadyLanguage(lang, true);
}

void LocalizationBundlesStorage::Init() {
  AwakeStatic::Done();
  if (QELSettings::AllowedAssetBundles()) LocalizationManager::Initialize(MakeOwned<LocalizationBundles>());
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
  return language == Language::None ? "" : Voices().path.Path(language);
}

void LocalizationBundles::InitLanguage() { MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest}); }

void LocalizationBundles::InitMainManifest(const Manifest& manifest) {
  ManagedBundle& sounds = BundlesManager::Require(BundlesManager::nonLocalizedBundle);
  sounds.OnEachLoad({this, &LocalizationBundles::InitNonLanguage});
  sounds.WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds);
  sounds.LoadOnZeroScene();
  MainManifest::UpdateAvailableLanguagesList(manifest);
  InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required) {
  if (required == target_lang) return;
  Voices().AbortLoad();
  if (HasManifest() && !Languages::IsAvailable(required)) {
    if (loaded_lang != Language::None) return SetTarget(loaded_lang);
    if (required == Languages::GetMainLanguage())
      return Complain(fmt::format("Initialization language are skipped because {} bundles not found.", required));
    required = Languages::GetMainLanguage();
  }
  SetTarget(required);
  if (required != loaded_lang) Fetch(required);
}

void LocalizationBundles::SetTarget(Language lang) {
  target_lang = lang;
  OnTargetChanged.Raise(lang);
}

void LocalizationBundles::Fetch(Language lang) {
  Voices()
      .PrepareLoader(Voices().GetURL(lang))
      .OnComplete({this, [this, lang](const Bundle& bundle) { OnLanguageBundle(lang, bundle); }})
      .AllowUpdateApp(HasManifest() || lang == Languages::GetMainLanguage())
      .SetWaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds);
  Voices().LoadOnZeroScene();
}

void LocalizationBundles::OnLanguageBundle(Language lang, const Bundle& bundle) {
  if (lang != target_lang) return;
  if (bundle) return LoadAudioAsync{.localized = true, .handler = this, .lang = lang}.Load(bundle);
  if (BundlesManager::settings()->debug_mode)
    QELDebugExtensions::Warning(QELDebug::AssetBundles, "InitLanguage failure - AssetBundle is null!");
  if (loaded_lang != Language::None) return;
  if (lang == Languages::GetMainLanguage()) return SetReadyLanguage(lang, false);  // with texts, but no voices
  InitLanguage(Languages::GetMainLanguage());
}

void LocalizationBundles::InitNonLanguage(const Bundle& bundle) {
  if (!bundle) return Complain("InitNonLanguage failure - AssetBundle is null!");
  LoadAudioAsync{.localized = false, .handler = this}.Load(bundle);
}

Language LocalizationBundles::GetLoadedLang() const {
  return target_lang == Language::None ? Languages::DetectLanguage(true) : target_lang;
}

void LocalizationBundles::LanguageBundleFreeMemory() {
  language_sounds.Clear();
  Voices().Unload();
  loaded_lang = Language::None;
}

}  // namespace QEL::AssetBundles
