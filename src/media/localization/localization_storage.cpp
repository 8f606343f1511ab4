/*
 * Keeps the sounds of the present language apart from those of no language, and carries out a
 * change of language. InitLanguage fills the table for the new language and then calls
 * SetReadyLanguage, which starts the loading of texts, saves the choice and tells the listeners.
 * Folder sounds are held as catalog entries and loaded when Find is asked for them, while added
 * clips are returned as they are.
 */
#include "media/localization/localization_storage.h"

#include "engine/audio/sound.h"
#include "framework/core/qel_debug.h"
#include "media/localization/languages.h"
#include "media/localization/localization_manager.h"

namespace QEL {

void SoundTable::AddSound(Asset<Sound> clip) { Add(clip->Name(), clip); }

void SoundTable::AddFolder(std::string_view folder) {
  for (const ContentEntry* entry : Catalog::List(Sound::kContentKind, folder)) Add(entry->ShortName(), entry);
}

void SoundTable::Add(std::string_view name, Source source) {
  if (!_sounds.emplace(Lowered(name), std::move(source)).second)
    QELDebugExtensions::Error(QELDebug::Localization, fmt::format("Can't add sound [{}]: the name is taken", name));
}

Asset<Sound> SoundTable::Find(std::string_view name) const {
  const auto found = _sounds.find(Lowered(name));
  if (found == _sounds.end()) return nullptr;
  const auto* entry = std::get_if<const ContentEntry*>(&found->second);
  return entry ? Catalog::Load<Sound>(**entry) : std::get<Asset<Sound>>(found->second);
}

Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Asset<Sound>& clip) {
  clip = language_sounds.Find(name);
  return bool(clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Asset<Sound>& clip) {
  clip = nonlanguage_sounds.Find(name);
  return clip || nonlanguage_sounds.IsEmpty();
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  // Set first, so that listeners which ask GetLoadedLang get the new language.
  loaded_lang = lang;
  if (lang == Language::None) return;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded.Invoke(lang);
}

LocalizationResources::LocalizationResources() { nonlanguage_sounds.AddFolder(nonlanguage_path); }

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required) {
  // Choosing the present language again reloads nothing and calls no listener.
  if (required == loaded_lang) return;
  if (!Languages::IsAvailable(required)) {
    QELDebugExtensions::Error(QELDebug::Localization,
                              fmt::format("Language are not available for project {}", required));
    // Announces the present language again without saving it; if there is none yet,
    // SetReadyLanguage stops before the listeners.
    return SetReadyLanguage(loaded_lang, false);
  }
  QELDebugExtensions::Log(QELDebug::Localization, "Initialization resources for {}", required);
  // Add keeps the first of two equal names, so without this the former language's lines would win
  // over the new ones.
  language_sounds.Clear();
  language_sounds.AddFolder(fmt::format("{}{}/", multilanguage_path, required));
  SetReadyLanguage(required, true);
}

}  // namespace QEL
