/*
 * Checks how events reach the files of the analytics providers and how fetched settings steer
 * them. Screen views and file sizes are read back from disk, while a local web server plays the
 * source of the configuration.
 */
#include "engine/formats/files.h"
#include "engine/platform/platform.h"
#include "services/analytics/analytics_providers.h"
#include "services/config/remote_config.h"
#include "services/service_settings.h"
#include "support/network.h"
#include "support/web_server.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Gives an empty text for a file that is not there, so a check that something is absent passes
// then too.
std::string Written(const std::string& file) {
  return ReadFile(Platform::DataFolder() / "analytics" / file).value_or("");
}

TEST(Analytics, TheTextFormKnowsNumbersFromTexts) {
  // `-5` and `1.2.3` stay texts, and so does 99999999999, which is beyond a 32-bit int. A piece
  // without a colon becomes the message, and an empty one is dropped.
  EXPECT_EQ(Data(AnalyticsManager::ConvertStringToFieldss("a:3;b: 1.5;c:-5;d:1.2.3;e:99999999999;;done")).ToJson(),
            R"({"a":3,"b":1.5,"c":"-5","d":"1.2.3","e":"99999999999","message":"done"})");
}

TEST(Analytics, EachProviderWritesScreenViewsItsOwnWayIntoAFileOfBoundedSize) {
  AnalyticsEngineLog::Subscrbe();
  AnalyticsMobileLog::Subscribe();
  AnalyticsManager::game_mode = 2;
  World::LoadNow("None", Data::List());
  LoadTestScene("[]");
  EXPECT_THAT(Written("engine.jsonl"), HasSubstr(R"("LogScreen","fields":{"screen":"Test_2"})"));
  EXPECT_THAT(Written("mobile.jsonl"), HasSubstr(R"("screen_class":"game.scene","screen_name":"Test_2")"));
  EXPECT_THAT(Written("engine.jsonl"), Not(HasSubstr("None")));

  ExpectError("1..40 characters");
  AnalyticsManager::Log(std::string(41, 'x'));
  // Ten halves make five times the limit, so a file that simply grew would fail the check below.
  for (int i = 0; i < 10; ++i) AnalyticsManager::Log("Long", std::string(kLargestAnalyticsFile / 2, 'y'));
  EXPECT_LT(Written("engine.jsonl").size(), 2 * kLargestAnalyticsFile);
  EXPECT_THAT(Written("mobile.jsonl"), Not(HasSubstr("xxx")));
}

TEST(RemoteConfig, FreshValuesReplaceTheStoredOnesAndThinOutScreenViews) {
  WebServer server;
  // The key begins with the Cyrillic letter U+0421, not with a Latin C.
  server.Serve("/config", "{\"\u0421uttingScreenViewEvent\": 1000000, \"huge\": 99999999999}");
  ServiceSettings::Get().remote_config_source = server.Url("/config");
  WriteFile(Platform::DataFolder() / "remote_config.json", R"({"old": 4})");
  AnalyticsMobileLog::Subscribe();
  EXPECT_EQ(RemoteConfig::GetInt("old", 1), 4);
  EXPECT_TRUE(AnalyticsMobileLog::collectScreenView);

  RunUntil([] { return !AnalyticsMobileLog::collectScreenView; });
  // The fresh set has no `old`, so the default 1 returns; `huge` does not fit an int and gives its
  // default too.
  EXPECT_EQ(RemoteConfig::GetInt("old", 1), 1);
  EXPECT_EQ(RemoteConfig::GetInt("huge", 7), 7);
}

TEST(RemoteConfig, AFailedFetchStillCallsBackOnce) {
  const WebServer server;
  ServiceSettings::Get().remote_config_source = server.Url("/missing");
  int calls = 0;
  RemoteConfig::Update({Owner::RunLong(), [&] { ++calls; }});
  EXPECT_EQ(calls, 0);
  RunUntil(RemoteConfig::IsUpdated);
  RunFrames(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
