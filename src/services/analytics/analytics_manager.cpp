/*
 * Checks events, hands them to the providers through OnLogEvent, and converts fields to and from
 * their one-line text form. The other forms of Log and LogEvent all end in the first Log, so its
 * checks hold for them too. Scene changes reach it through LogScreenView, which AddProvider hooks
 * up.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/platform/platform.h"
#include "framework/core/qel_debug.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {
namespace {

// Empty pieces are dropped, so "a;;b" gives two entries.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

// Only digits and at most one point make a number: a sign leaves it a text.
Data Typed(std::string_view text) {
  // "3" becomes an integer and "1.5" a real number, while "-3" and "1.2.3" stay texts.
  if (text.find_first_not_of("0123456789.") != text.npos) return text;
  if (const std::optional<int> whole = ParseInt(text)) return *whole;
  const std::optional<float> real = std::ranges::count(text, '.') == 1 ? ParseFloat(text) : std::nullopt;
  return real ? Data(*real) : Data(text);
}

}  // namespace

void AnalyticsManager::Log(const EventName& event_name, const AnalyticsFields& fields) {
  const std::string& name = event_name.text;
  // Checked before the platform is, so a bad name is reported on a desktop as well. The limit
  // counts bytes.
  if (name.empty() || name.size() > event_name_limit) {
    return QELDebugExtensions::Error(
        QELDebug::Analytics,
        fmt::format("Invalid parameter name: Param names can be 1..{} characters long!", event_name_limit));
  }
  if (!Platform::IsMobile()) return;
  Journal::Record("analytics", name, Data::Map{{"fields", fields}});
  OnLogEvent.Raise(name, fields);
}

void AnalyticsManager::Log(const EventName& event_name, std::string_view value) {
  value.empty() ? Log(event_name) : Log(event_name, default_field_name, value);
}

void AnalyticsManager::Log(const EventName& event_name, std::string_view field_name, Data value) {
  Log(event_name, AnalyticsFields{{std::string(field_name), std::move(value)}});
}

void AnalyticsManager::LogEvent(const EventName& event, std::string_view message) {
  Log(event, ConvertStringToFieldss(message));
}

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += field_separator;
    text += name + value_separator + value.AsText();
  }
  return text;
}

AnalyticsFields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
  Data fields = Data::Map();
  for (const std::string_view entry : Pieces(message, field_separator)) {
    // "level:3;done" gives level = 3 and message = "done". Pieces after the second are ignored,
    // and ":3" has only one piece left, so it becomes the message 3.
    const std::vector<std::string_view> parts = Pieces(entry, value_separator);
    if (parts.size() == 1) fields.Set(default_field_name, Typed(parts[0]));
    if (parts.size() > 1) fields.Set(parts[0], Typed(Trimmed(parts[1])));
  }
  return fields.Members();
}

void AnalyticsManager::AddProvider(void (*log)(const std::string&, const AnalyticsFields&)) {
  OnLogEvent.AddOnce(Owner::RunLong(), log);
  // AddOnce keeps a second provider from having each scene logged twice.
  World::active_scene_changed.AddOnce(Owner::RunLong(), LogScreenView);
}

void AnalyticsManager::LogScreenView(const std::string&, const std::string& scene) {
  if (scene == SceneLoaderBase::none_scene) return;
  std::string name = game_mode > 0 ? fmt::format("{}_{}", scene, game_mode) : scene;
  // Handlers get the name by reference, after the mode is appended: "Map" in mode 2 arrives as
  // "Map_2". If one clears it, nothing is logged.
  OnScreenViewLog.Raise(name, scene);
  if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

}  // namespace QEL
