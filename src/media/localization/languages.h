// Which language the player has, which she may choose, and how the first one is found.
#pragma once

#include "framework/core/safe_event.h"
#include "framework/settings/qel_settings.h"
#include "model/language.h"

class Languages {
 public:
  static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

  static SafeEvent<Language>& OnLangChange();

  static const std::vector<Language>& available_languages() { return QELSettings::settings().available_languages; }
  static bool IsAvailable(Language lang) { return std::ranges::count(available_languages(), lang) > 0; }
  static int IndexOfLocalStorage(Language lang);  // -1 when it is not there
  static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

  static void SetLanguage(Language lang);
  static void SetLanguageByName(std::string_view name);
  static void SaveSetting(Language lang);

  static Language GetLanguage();
  static std::string GetLanguageName() { return NameOf(GetLanguage()); }
  static Language GetMainLanguage();
  static Language GetNextLanguage();
  static Language GetSystemLanguage();
  // The stored choice, else the system's. Unchecked, that may be one which the game does not have.
  static Language DetectLanguage(bool checkAvailable);
  static Language GetOverrideLanguage(Language target);
  static bool IsMuslim();

 private:
  static Language GetOSLanguage();
};
