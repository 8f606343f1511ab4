/*
 * Decides which language the player gets, while LocalizationManager does the switching. Detection
 * goes from the stored choice to the device's language, then to a related one, then to the main
 * language. SetLanguage stores nothing itself; LocalizationResources calls SaveSetting once the
 * new language is ready. Before a storage exists, GetLanguage ends up in DetectLanguage too.
 */
#include "media/localization/languages.h"

#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "framework/agents/next_frame_call.h"
#include "framework/core/qel_debug.h"
#include "media/localization/localization_manager.h"

namespace {

using enum Language;

constexpr Language kUnrecognised = Language(42);

bool IsOneOf(Language lang, std::initializer_list<Language> these) { return std::ranges::count(these, lang) > 0; }

}  // namespace

SafeEvent<Language>& Languages::OnLangChange() { return LocalizationManager::OnLanguageLoaded; }

int Languages::IndexOfLocalStorage(Language lang) {
  const std::vector<Language>& local = QELSettings::settings().localized_local_storage;
  const auto found = std::ranges::find(local, lang);
  // None counts as absent even if the list holds it.
  return lang == None || found == local.end() ? -1 : int(found - local.begin());
}

void Languages::SetLanguage(Language lang) {
  QELDebugExtensions::Log(QELDebug::Localization, "SetLanguage: {}", lang);
  LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view name) {
  const std::optional<Language> lang = ParseEnum<Language>(name);
  if (lang && IsAvailable(*lang)) SetLanguage(*lang);
}

void Languages::SaveSetting(Language lang) {
  Settings::SetInt(settings_lang_pref, int(lang));
  NextFrameCall::SavePrefs();
}

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

Language Languages::GetMainLanguage() {
  return available_languages().empty() || IsAvailable(English) ? English : available_languages().front();
}

Language Languages::GetNextLanguage() {
  const std::vector<Language>& all = available_languages();
  const auto current = std::ranges::find(all, GetLanguage());
  // Wraps round: with three languages and the third in use, (2 + 1) % 3 gives the first. An empty
  // list takes the first branch, so a remainder by zero is not reached.
  return current == all.end() ? GetLanguage() : all[(current - all.begin() + 1) % all.size()];
}

Language Languages::GetSystemLanguage() {
  const Language lang = GetOSLanguage();
  QELDebugExtensions::Log(QELDebug::Localization, "Device language is {}", lang);
  return lang;
}

Language Languages::DetectLanguage(bool checkAvailable) {
  const auto stored = Language(Settings::GetInt(settings_lang_pref));
  if (stored != None && IsAvailable(stored)) return stored;
  const Language system = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(system)) return system;
  // With Ukrainian on the device but not in the game, Russian is taken if the game has it, else
  // the main language.
  return IsAvailable(GetOverrideLanguage(system)) ? GetOverrideLanguage(system) : GetMainLanguage();
}

Language Languages::GetOverrideLanguage(Language target) {
  return IsOneOf(target, {Belarusian, Latvian, Lithuanian, Ukrainian}) ? Russian : target;
}

bool Languages::IsMuslim() { return IsOneOf(GetOSLanguage(), {Arabic, Indonesian, Turkish, Kazakh}); }

Language Languages::GetOSLanguage() {
  const std::string name = Platform::Language();
  if (name.starts_with(NameOf(Chinese))) return Chinese;  // in either script
  const Language lang =
      ParseEnum<Language>(name).value_or(Platform::Kind() == PlatformKind::Android ? English : kUnrecognised);
  // Mapped here, so that detection and its log both see Spanish on a Catalan device.
  return lang == Catalan ? Spanish : lang;
}
