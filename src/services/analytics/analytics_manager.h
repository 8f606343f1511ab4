// The game's door to analytics. An event is a short name with optional fields; only a phone hands it on to the
// providers. A screen view is logged by itself whenever the active scene changes.
//
//   AnalyticsManager::Log(AnalyticsEvents::LogScreen, "Map");   // as the field "message"
//   AnalyticsManager::Log("TutorialStep", "step", 3);
#pragma once

#include "framework/core/safe_event.h"
#include "framework/framework.h"

namespace QEL {

NAMED_ENUM(AnalyticsEvents, StartApplication, CloseApplication, LogScreen, Promo, VersionApplication, Custom = 7,
           LevelComplete = 10, DownloadFromServer, Notification);

using AnalyticsFields = Data::Map;

class AnalyticsManager {
 public:
  static constexpr char field_separator = ';', value_separator = ':';
  static constexpr size_t event_name_limit = 40;
  static constexpr std::string_view default_field_name = "message";

  // Any text, or one of the standard events.
  struct EventName {
    EventName(const std::convertible_to<std::string_view> auto& name) : text(std::string_view(name)) {}
    EventName(AnalyticsEvents event) : text(NameOf(event)) {}

    std::string text;
  };

  static inline Event<const std::string&, const AnalyticsFields&> OnLogEvent;
  // A handler may change the screen's name, or clear it. The second argument is the scene.
  static inline Event<std::string&, const std::string&> OnScreenViewLog;
  static inline int game_mode = 0;  // above 0 it is appended to the names of screens

  static void Log(const EventName& event_name, const AnalyticsFields& fields = {});
  static void Log(const EventName& event_name, std::string_view value);
  static void Log(const EventName& event_name, std::string_view field_name, Data value);
  // The fields in their text form: "level:3;time:1.5;done".
  static void LogEvent(const EventName& event, std::string_view message = {});
  static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

  static std::string ConvertFieldsToString(const AnalyticsFields& fields);
  static AnalyticsFields ConvertStringToFieldss(std::string_view message);

  // Adds a provider, once, and from then on follows the scenes.
  static void AddProvider(void (*log)(const std::string&, const AnalyticsFields&));

 private:
  static void LogScreenView(const std::string& previous, const std::string& scene);
};

}  // namespace QEL
