/*
 * Loads the project settings once, on first use, and derives the content version from them. That
 * first use also sets AwakeStatic::enabled, so until then the start hooks see its default, true.
 */
#include "framework/settings/qel_settings.h"

#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/settings/const_settings.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL {

REGISTER(QELSettingsData);

uint32_t QELSettingsData::global_assets_version() const {
  // The value without_version_folder still counts as version 1, but gets no folder. A custom 12
  // gives 12; 0 with application version "1.2.3" gives 123.
  if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
  return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string QELSettingsData::global_assets_version_folder() const {
  if (custom_global_assets_version == PathInfo::without_version_folder) return "";
  return std::to_string(global_assets_version());
}

QELSettingsData& QELSettings::settings() {
  // The static shares ownership of the settings, so the reference handed out stays valid between
  // calls.
  static const Asset<QELSettingsData> kContainer = Init();
  return *kContainer;
}

HIDDEN_MENU_EXTENSION(Utility, 0, QELSettings::AddUnlockProgressToHiddenMenu);

void QELSettings::AddUnlockProgressToHiddenMenu(Ref<Node> parent) {
  CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress,
                               {parent, ToggleUnlockProgressInHiddenMenu});
}

Asset<QELSettingsData> QELSettings::Init() {
  Asset<QELSettingsData> data = Catalog::Load<QELSettingsData>("ProjectSettings");
  if (!data) data = std::make_shared<QELSettingsData>();
  AwakeStatic::enabled = data->static_awake_initialization;
  return data;
}

}  // namespace QEL
