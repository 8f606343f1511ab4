// The phone's buzzer, which the player can switch off. It works on Android only.
#pragma once

#include <span>

#include "engine/platform/platform.h"
#include "engine/prelude.h"

class Vibration {
 public:
  static void Vibrate(int milliseconds);
  // Rests and pulses in turn, in milliseconds, starting with a rest.
  static void VibratePattern(std::span<const int> pattern);
  static void Cancel() { VibratePattern({}); }

  static bool IsEnabled();
  static void SetEnabled(bool enabled, bool save_settings);
  static bool IsAllowPlatform(PlatformKind platform) { return platform == PlatformKind::Android; }

  static inline Event<bool> OnVibroEnabled;
};
