// The project settings that every service of the framework reads, and the switch that can hold back its start hooks.
#pragma once

#include "framework/settings/path_info.h"
#include "media/audio/audio_group_settings.h"

namespace QEL {

NAMED_ENUM(TransitionMethod, Default, Tween, None);
NAMED_ENUM(TextFormat, none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot);

class QELSettingsData : public DataAsset {
 public:
  AUTHORED(QELSettingsData, DataAsset, android_policy_url, ios_policy_url, android_terms_url, ios_terms_url,
           click_btn_sound, audio_controller_debug, audio_standard_lang, audio_groups, scene_loader_debug,
           transition_duration, first_scene_name, video_player_scene_name, splash_video_path, transition_method,
           available_languages, localized_local_storage, locale_text_format, localized_text_path,
           asset_bundle_storage_enabled, global_bundle_storage_path, custom_global_assets_version,
           asset_bundle_request_timeout, asssetbundle_pathes, interstitial_ad_startup_delay, experimental_logic,
           portrait_orientation_only, locking_capture_aspects, static_awake_initialization, resized_capture_hotkey);

  uint32_t global_assets_version() const;
  std::string global_assets_version_folder() const;

  std::string android_policy_url, ios_policy_url, android_terms_url, ios_terms_url;
  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Language audio_standard_lang = Language::Russian;
  std::vector<AudioGroupSettings> audio_groups = {{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};
  bool scene_loader_debug = false;
  float transition_duration = 0.5f;
  std::string first_scene_name = "MainMenu";  // also where a switch to a missing scene ends
  std::string video_player_scene_name = "VideoPlayer";
  std::string splash_video_path;
  TransitionMethod transition_method = TransitionMethod::Tween;
  std::vector<Language> available_languages = {Language::English, Language::Russian};
  std::vector<Language> localized_local_storage;  // never downloaded
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text", ""};
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  // 0 stands for the application's version.
  uint32_t custom_global_assets_version = PathInfo::without_version_folder;
  int asset_bundle_request_timeout = 30;  // seconds
  std::vector<PathInfo> asssetbundle_pathes;
  bool interstitial_ad_startup_delay = true;
  bool experimental_logic = false, portrait_orientation_only = false, locking_capture_aspects = false;
  bool static_awake_initialization = true;
  std::string resized_capture_hotkey = "F12";
};

class QELSettings {
 public:
  // The asset "ProjectSettings", or the defaults without one. Only the manifest and tests write to it.
  static QELSettingsData& settings();
  static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

  static void AddUnlockProgressToHiddenMenu(Ref<Node> parent);
  static void ToggleUnlockProgressInHiddenMenu(bool unlocked) { isUnlockedProgress = unlocked; }

  static inline bool isUnlockedProgress = false;  // for testers; never stored

 private:
  static Asset<QELSettingsData> Init();
};

struct AwakeStatic {
  struct SkipAwakeStatic : std::runtime_error {
    SkipAwakeStatic() : std::runtime_error("by QEL Settings.") {}
  };

  // The first line of a start hook that the settings may switch off: it ends the hook by throwing.
  static void Done() {
    if (!enabled) throw SkipAwakeStatic();
  }

  static inline bool enabled = true;
};

}  // namespace QEL
