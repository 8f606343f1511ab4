// The framework's tagged log. Information lines can be switched per tag; warnings and errors are always written.
//
//   QELDebugExtensions::Log(QELDebug::Audio, "Started {}", name);
#pragma once

#include "framework/framework.h"

namespace QEL::Utility {

NAMED_ENUM(QELDebug, Game, ADS, Audio, Analytics, AssetBundles, SceneLoader = 6, Localization);

class QELDebugExtensions {
 public:
  static void Log(QELDebug tag, std::string_view message);
  // The line is only put together when the tag is on.
  template <class First, class... Rest>
  static void Log(QELDebug tag, fmt::format_string<const First&, const Rest&...> format, const First& first,
                  const Rest&... rest) {
    if (IsEnabled(tag)) Log(tag, fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  // Behind the name of the target's class.
  static void Log(QELDebug tag, const Object& target, std::string_view message);
  static void Warning(QELDebug tag, std::string_view message);
  static void Error(QELDebug tag, std::string_view message);
  static void Exception(QELDebug tag, std::string_view message, const std::exception& e);

  // Until it is set, a tag follows the project settings or is off.
  static bool IsEnabled(QELDebug tag);
  static void SetEnabled(QELDebug tag, bool on);

  static std::string GetTag(QELDebug tag);
  static std::string GetColoredTag(std::string_view text, std::string_view colour);

  // Adds the toggle that switches every tag on, or back to its default.
  static void AddDebugToggleToHiddenMenu(Ref<Node> parent);

 private:
  static constexpr int kTagCount = 8;

  static inline std::array<std::optional<bool>, kTagCount> _switches;
};

}  // namespace QEL::Utility
