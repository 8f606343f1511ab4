/*
 * Writes log lines behind a tag and decides which tags may write information lines. A switch that
 * was set for a tag wins over the project settings, and the toggle in the hidden menu sets or
 * clears all the switches together.
 */
#include "framework/core/qel_debug.h"

#include "framework/core/catched_exception.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/settings/qel_settings.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL::Utility {

void QELDebugExtensions::Log(QELDebug tag, std::string_view message) {
  if (IsEnabled(tag)) engine::Log::Info("{}{}", GetTag(tag), message);
}

void QELDebugExtensions::Log(QELDebug tag, const Object& target, std::string_view message) {
  // Asked here as well, so that the class name is not put together for a tag that is off.
  if (IsEnabled(tag)) Log(tag, "{}{}", ShortTypeName(typeid(target)), message);
}

void QELDebugExtensions::Warning(QELDebug tag, std::string_view message) {
  engine::Log::Warning("{}{}", GetTag(tag), message);
}

void QELDebugExtensions::Error(QELDebug tag, std::string_view message) {
  engine::Log::Error("{}{}", GetTag(tag), message);
}

void QELDebugExtensions::Exception(QELDebug tag, std::string_view message, const std::exception& e) {
  // Tag and message together become the prefix, and CatchedException adds the exception's type and
  // text behind them.
  CatchedException::Log(GetTag(tag).append(message), e);
}

bool QELDebugExtensions::IsEnabled(QELDebug tag) {
  // An empty switch means that nobody has chosen, which is not the same as false: false silences a
  // tag even if its project setting is on. The tag's number is the index, and Localization, at 7,
  // takes the last of the 8 places.
  if (const std::optional<bool> chosen = _switches.at(size_t(tag))) return *chosen;
  if (tag == QELDebug::Audio) return QELSettings::settings().audio_controller_debug;
  return tag == QELDebug::SceneLoader && QELSettings::settings().scene_loader_debug;
}

void QELDebugExtensions::SetEnabled(QELDebug tag, bool on) { _switches.at(size_t(tag)) = on; }

std::string QELDebugExtensions::GetTag(QELDebug tag) { return fmt::format("QEL {} ► ", tag); }

std::string QELDebugExtensions::GetColoredTag(std::string_view text, std::string_view colour) {
  // The colour comes without its '#', which is added here.
  return fmt::format("<color=#{}><b>{} ► </b></color>", colour, text);
}

HIDDEN_MENU_EXTENSION(Utility, 100, QELDebugExtensions::AddDebugToggleToHiddenMenu);

void QELDebugExtensions::AddDebugToggleToHiddenMenu(Ref<Node> parent) {
  // Off empties the switches instead of storing false, so Audio and SceneLoader follow their
  // project settings again.
  const auto switch_all = [](bool on) { _switches.fill(on ? std::optional(true) : std::nullopt); };
  CanvasConstructor::AddToggle(parent, "Debug QEL", _switches[size_t(QELDebug::Game)] == true, {parent, switch_all});
}

}  // namespace QEL::Utility
