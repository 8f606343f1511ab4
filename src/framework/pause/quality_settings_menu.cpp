/*
 * Lets the player step through quality levels and draws the choice as a name and a bar. The stored
 * level is applied on creation, each opening starts from the level in force, and both buttons go
 * through SetLevel, which clamps.
 */
#include "framework/pause/quality_settings_menu.h"

#include "engine/platform/settings.h"
#include "engine/render/quality.h"

namespace QEL {
namespace {

constexpr std::string_view kLevelKey = "QualitySettingsLevel";

}  // namespace

REGISTER(QualitySettingsMenu);

void QualitySettingsMenu::SetLevel(int level) {
  const int highest = Quality::HighestLevel();
  _target_level = Clamp(level, 0, highest);
  // With a single level, highest is 0 and the bar is full instead of 0/0. Level 1 with highest 4
  // fills a quarter.
  const float fill = highest == 0 ? 1 : float(_target_level) / float(highest);
  fillProgress->SetAnchor({fillProgress->GetAnchor().min, {fill, 1}});
  levelName->SetText(GetLevelName(_target_level));
  Settings::SetInt(kLevelKey, _target_level);
}

std::string QualitySettingsMenu::GetLevelName(int level) const { return Quality::level_names.at(level); }

void QualitySettingsMenu::OnCreated() {
  Quality::SetLevel(Settings::GetInt(kLevelKey, Quality::Level()));
  increaseLevel->click.Add(this, &QualitySettingsMenu::IncreaseLevel);
  decreaseLevel->click.Add(this, &QualitySettingsMenu::DecreseLevel);
}

void QualitySettingsMenu::OnEnabled() { SetLevel(Quality::Level()); }

void QualitySettingsMenu::OnDisabled() { Quality::SetLevel(_target_level); }

}  // namespace QEL
