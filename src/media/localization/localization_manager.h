// Texts and sounds in the player's language. The texts are written in *.texts.yaml files (docs/languages.md).
//
//   label->SetText(LocalizationManager::GetString("play_btn"));
#pragma once

#include "media/localization/localization_storage.h"
#include "media/localization/localization_text.h"

namespace QEL {

class LocalizationManager {
 public:
  static constexpr std::string_view earlyTryMessage =
      "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
      "scene.";

  static inline SafeEvent<Language>& OnLanguageLoaded = LocalizationStorage::OnLanguageLoaded;

  // Without a target the storage chooses the language.
  static void Initialize(Owned<LocalizationStorage> new_storage, Language target = Language::None);
  static Ref<LocalizationStorage> Storage() { return storage.get(); }
  static void SetLanguage(Language lang) { Storage()->InitLanguage(lang); }
  static Language GetLanguage();

  // With an empty default, a missing key is an error.
  static std::string GetString(std::string_view key, std::string_view defValue = LocalizationText::empty);
  static Language loaded_text_lang() { return localization_text ? localization_text->loaded_lang : Language::None; }
  static void InitLanguageText(Language lang);
  static std::string_view FileExtension(TextFormat format);

  // By name, ignoring case: a line in the player's language, else a sound of no language.
  static Asset<Sound> GetSound(std::string_view name);
  static void AddSound(Asset<Sound> clip, bool multilanguage);

 private:
  static void ResultLoadTextHandler(std::optional<LocalizationText> result, Language lang);

  static inline std::optional<LocalizationText> localization_text;
  static inline Language wanted_text_lang = Language::None;
  static inline Owned<LocalizationStorage> storage;
};

// The start hook for the sounds that come with the game.
struct InitLocalization {
  static void Init();
};

}  // namespace QEL
