// Where events end up. Each provider appends JSON lines to a file of its own in the data folder's "analytics"; nothing
// leaves the machine. A file that is full becomes the one old file that is kept.
#pragma once

#include "services/analytics/analytics_manager.h"

namespace QEL {

inline constexpr uintmax_t kLargestAnalyticsFile = 256 << 10;

// Takes every event as it is.
struct AnalyticsEngineLog {
  static void Subscrbe();
  static void Log(const std::string& event, const AnalyticsFields& fields);
};

// Takes short names and texts only, and the screen views of only some of the runs.
struct AnalyticsMobileLog {
  // The first letter is Cyrillic.
  static constexpr std::string_view kSamplingKey = "\u0421uttingScreenViewEvent";

  static void Subscribe();
  static void RefreshCollectScreenViewEvent();
  static void Log(const std::string& event, const AnalyticsFields& fields);

  static inline int screenViewReduceFactor = 1;
  static inline bool collectScreenView = true;
};

// Notes each start of the game, and nothing else.
struct AnalyticsAttributionLog {
  static void Start();
};

}  // namespace QEL
