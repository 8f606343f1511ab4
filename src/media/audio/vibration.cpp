/*
 * Passes pulses on only where the platform allows them and the player's choice, read once and then
 * kept in memory, is on.
 */
#include "media/audio/vibration.h"

#include <optional>

#include "engine/platform/settings.h"
#include "framework/agents/next_frame_call.h"

namespace {

constexpr std::string_view settings_enabled = "vibroEnabled";

std::optional<bool> enabled_now;  // none until the stored choice has been read

bool MayVibrate() { return Vibration::IsAllowPlatform(Platform::Kind()) && Vibration::IsEnabled(); }

}  // namespace

void Vibration::Vibrate(int milliseconds) {
  if (MayVibrate()) Platform::Vibrate(milliseconds);
}

void Vibration::VibratePattern(std::span<const int> pattern) {
  if (MayVibrate()) Platform::VibratePattern(pattern);
}

bool Vibration::IsEnabled() {
  // With nothing stored the buzzer counts as on.
  if (!enabled_now) enabled_now = Settings::GetInt(settings_enabled, 1) == 1;
  return *enabled_now;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    Settings::SetInt(settings_enabled, enabled);
    NextFrameCall::SavePrefs();
  }
  // Set before the event, so that a handler which asks IsEnabled gets the new value, saved or not.
  enabled_now = enabled;
  OnVibroEnabled.Raise(enabled);
}
