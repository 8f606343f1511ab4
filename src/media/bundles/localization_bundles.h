// The language storage whose sounds are downloaded: one bundle for each language, and one for the sounds of none.
// A choice first becomes the target, and the loaded language when its bundle has come.
#pragma once

#include "media/bundles/main_manifest.h"
#include "media/localization/localization_storage.h"

namespace engine {
class Sound;
}

namespace QEL::AssetBundles {

class LocalizationBundles : public LocalizationStorage {
 public:
  static std::string GetLangBundlePath(Language language);

  // The first language is chosen when the manifest has answered.
  void InitLanguage() override;
  void InitLanguage(Language required) override;
  Language GetLoadedLang() const override;
  bool IsLanguageReady() const override { return target_lang == loaded_lang && loaded_lang != Language::None; }
  void LanguageBundleFreeMemory();

  Event<Language> OnTargetChanged;

  // Reads the sounds of a bundle that has come, within the next scene change (or the running one). Language sounds
  // are kept for the language that they were fetched for, and only while that is still the target.
  struct LoadAudioAsync {
    void Load(const Bundle& bundle) const;
    void BufferClips(const std::vector<Asset<Sound>>& clips) const;

    bool localized = false;
    LocalizationBundles* handler = nullptr;  // the storage, which lives for the run
    Language lang = Language::None;          // of language sounds
  };

 private:
  void InitMainManifest(const Manifest& manifest);
  void SetTarget(Language lang);
  void Fetch(Language lang);
  void OnLanguageBundle(Language lang, const Bundle& bundle);
  void InitNonLanguage(const Bundle& bundle);

  Language target_lang = Language::None;
};

struct LocalizationBundlesStorage {
  static void Init();
};

}  // namespace QEL::AssetBundles
