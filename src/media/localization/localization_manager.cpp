/*
 * Answers requests for texts and sounds by name, from a text table kept here and from the sound
 * tables of the storage. Initialize takes the storage and has it set a language; the storage then
 * calls InitLanguageText, which starts loading the table, and ResultLoadTextHandler puts it in
 * place. Before a table or a storage is there, GetString gives the default and GetSound an empty
 * clip.
 */
#include "media/localization/localization_manager.h"

#include "engine/audio/sound.h"
#include "framework/core/qel_debug.h"
#include "media/localization/languages.h"
#include "media/localization/loadable_lang_text.h"

namespace QEL {
namespace {

void Complain(std::string_view message) { QELDebugExtensions::Error(QELDebug::Localization, message); }

void ComplainEarly(std::string_view attempt, std::string_view name) {
  Complain(fmt::format("You try to {} [{}] early. {}", attempt, name, LocalizationManager::earlyTryMessage));
}

}  // namespace

void LocalizationManager::Initialize(Owned<LocalizationStorage> new_storage, Language target) {
  storage = std::move(new_storage);
  target == Language::None ? storage->InitLanguage() : storage->InitLanguage(target);
}

Language LocalizationManager::GetLanguage() {
  return storage ? storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
  // While another language loads, the former table goes on answering.
  if (localization_text) return localization_text->Get(key, defValue);
  if (QELSettings::settings().locale_text_format != TextFormat::none) ComplainEarly("get the string", key);
  return std::string(defValue);
}

void LocalizationManager::InitLanguageText(Language lang) {
  const QELSettingsData& settings = QELSettings::settings();
  // Set before the early return: if A is loaded, B is asked for and then A again, nothing new is
  // loaded, but B's late result must still be dropped by ResultLoadTextHandler.
  wanted_text_lang = lang;
  if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) return;
  const LoadableLangText::LoadResult done(Owner::RunLong(), ResultLoadTextHandler);
  std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format, done, lang)
      ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::optional<LocalizationText> result, Language lang) {
  if (lang != wanted_text_lang) return;  // the player has chosen again meanwhile
  if (result) {
    localization_text = std::move(result);
    localization_text->loaded_lang = lang;
    return;
  }
  // When the main language itself fails, this test ends the chain, and the table already loaded,
  // if there is one, stays in use.
  if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
  QELDebugExtensions::Warning(QELDebug::Localization, fmt::format("Text file for {} not found !", lang));
}

std::string_view LocalizationManager::FileExtension(TextFormat format) {
  if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
  return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot ? ".xml" : "";
}

Asset<Sound> LocalizationManager::GetSound(std::string_view name) {
  Asset<Sound> clip;
  if (!storage) {
    ComplainEarly("get the AudioClip", name);
  } else if (!storage->TryGetSoundLang(name, clip) && !storage->TryGetSoundNonLang(name, clip)) {
    // Not reached while the table of common sounds is empty, because TryGetSoundNonLang then
    // succeeds with no clip.
    Complain(fmt::format("Sound [{}] not found!", name));
  }
  return clip;
}

void LocalizationManager::AddSound(Asset<Sound> clip, bool multilanguage) {
  // Tested first, because the next complaint reads the clip's name.
  if (!clip) return Complain("You try to add the NULL AudioClip");
  if (!storage) return ComplainEarly("add the AudioClip", clip->Name());
  (multilanguage ? storage->language_sounds : storage->nonlanguage_sounds).AddSound(std::move(clip));
}

void InitLocalization::Init() {
  AwakeStatic::Done();
  if (!QELSettings::AllowedAssetBundles()) LocalizationManager::Initialize(MakeOwned<LocalizationResources>());
}

}  // namespace QEL
