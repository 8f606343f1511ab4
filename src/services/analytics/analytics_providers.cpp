/*
 * Turns events into JSON lines, with Append as the one place that writes. The engine and mobile
 * logs register with AnalyticsManager and get its events; the attribution log calls Append
 * directly. Both registered logs recognise a screen view by its event name and reshape its fields,
 * and the mobile one also converts values and may skip screen views.
 */
#include "services/analytics/analytics_providers.h"

#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "framework/core/qel_debug.h"
#include "framework/settings/qel_settings.h"
#include "services/config/remote_config.h"

namespace QEL {
namespace {

constexpr size_t kLongestParameter = 100;

// A full disk costs the event, and never the play.
void Append(std::string_view provider, std::string_view event, const AnalyticsFields& fields) {
  const std::filesystem::path file = Platform::DataFolder() / "analytics" / fmt::format("{}.jsonl", provider);
  const Data line = Data::Map{{"time", Platform::UniversalNow().ToText()}, {"event", event}, {"fields", fields}};
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  // For a missing file file_size gives the largest possible value and sets failure, so the second
  // test keeps the first write from trying a rename. The size is checked before writing, so the
  // last line may carry a file past the limit.
  if (std::filesystem::file_size(file, failure) >= kLargestAnalyticsFile && !failure)
    std::filesystem::rename(file, file.string() + ".old", failure);
  if (!(std::ofstream(file, std::ios::app) << line.ToJson() << '\n'))
    QELDebugExtensions::Warning(QELDebug::Analytics, fmt::format("Cannot write to {}", file.string()));
}

bool IsScreenView(const std::string& event, const AnalyticsFields& fields) {
  return event == NameOf(AnalyticsEvents::LogScreen) && !fields.empty();
}

std::string ScreenName(const AnalyticsFields& fields) {
  return Data(fields)[AnalyticsManager::default_field_name].AsText();
}

// Null becomes 0, an integer beyond the range of int throws, and other numbers pass unchanged.
// Anything else is text, trimmed before it is cut so that outer spaces don't use up the length.
Data Parameter(const Data& value) {
  if (value.IsNull()) return 0;
  if (value.IsInteger() && !std::in_range<int>(value.Integer())) throw std::overflow_error("an integer is too large");
  if (value.IsNumber()) return value;
  return FirstCharacters(Trimmed(value.AsText()), kLongestParameter);
}

}  // namespace

void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done();
  AnalyticsManager::AddProvider(Log);
}

void AnalyticsEngineLog::Log(const std::string& event, const AnalyticsFields& fields) {
  Append("engine", event, IsScreenView(event, fields) ? AnalyticsFields{{"screen", ScreenName(fields)}} : fields);
}

void AnalyticsMobileLog::Subscribe() {
  // The namespace is needed, since plain Log means this struct's own method here.
  engine::Log::Info("Mobile analytics started");
  AnalyticsManager::AddProvider(Log);
  // Draws with the values at hand first, then again once the remote configuration has settled,
  // which may change the outcome.
  RefreshCollectScreenViewEvent();
  RemoteConfig::Update({Owner::RunLong(), RefreshCollectScreenViewEvent});
}

void AnalyticsMobileLog::RefreshCollectScreenViewEvent() {
  const int one_in = RemoteConfig::GetInt(kSamplingKey, screenViewReduceFactor, false);
  // A factor of 1 or less collects every screen view; above that, only a draw of 0 does. The draw
  // holds until the next refresh, not for a single event.
  collectScreenView = one_in <= 1 || Random::Int(0, one_in) == 0;
}

void AnalyticsMobileLog::Log(const std::string& event, const AnalyticsFields& fields) {
  const bool screen_view = IsScreenView(event, fields);
  if (screen_view && !collectScreenView) return;
  AnalyticsFields parameters;
  if (screen_view) parameters = {{"screen_class", "game.scene"}, {"screen_name", ScreenName(fields)}};
  for (const auto& [name, value] : fields) {
    // In a screen view the message has already become screen_name, so it isn't written a second
    // time.
    if (!screen_view || name != AnalyticsManager::default_field_name) parameters.emplace_back(name, Parameter(value));
  }
  Append("mobile", screen_view ? "screen_view" : FirstCharacters(event, AnalyticsManager::event_name_limit),
         parameters);
}

void AnalyticsAttributionLog::Start() {
  // This doesn't pass through AnalyticsManager::Log, so it has to check for a phone itself.
  if (Platform::IsMobile()) Append("attribution", "start", {{"version", Application::Version()}});
}

}  // namespace QEL
