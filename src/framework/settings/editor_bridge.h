// What shared code may ask about an editing environment. The game never runs inside one.
#pragma once

#include "framework/utilities/utils.h"

namespace QEL {

struct EditorBridge {
  static constexpr bool isEditor = false, isPlaying = true;

  static bool GetBoolEditorPrefs(std::string_view /*key*/, bool fallback) { return fallback; }
  static PlatformKind GetTargetPlatform() { return Utils::GetTargetPlatform(); }
  static std::string GetApplicationBundle() { return Utils::GetApplicationBundle(); }
};

}  // namespace QEL
