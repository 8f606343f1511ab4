#include "engine/formats/files.h"
#include "engine/platform/platform.h"
#include "services/analytics/analytics_providers.h"
#include "services/config/remote_config.h"
#include "services/service_settings.h"
#include "support/support.h"
#include "support/web_server.h"

namespace {

TEST(Analytics, OnlyUnsignedDigitsBecomeNumbers) {
  const Data fields = AnalyticsManager::ConvertStringToFieldss("level:3;time:1.5;loss:-5;done");
  EXPECT_EQ(fields.ToJson(), R"({"level":3,"time":1.5,"loss":"-5","message":"done"})");
}

TEST(Analytics, AppendsLinesToAFileThatStaysSmall) {
  const std::filesystem::path file = Platform::DataFolder() / "analytics/engine.jsonl";
  AnalyticsManager::AddProvider(AnalyticsEngineLog::Log);
  AnalyticsManager::Log("TutorialStep", "Map");
  EXPECT_THAT(ReadFile(file).value(),
              testing::EndsWith("\"event\":\"TutorialStep\",\"fields\":{\"message\":\"Map\"}}\n"));

  const std::string filler(kLargestAnalyticsFile / 10, 'x');
  for (int i = 0; i < 30; ++i) AnalyticsManager::Log("Filler", filler);
  EXPECT_LT(std::filesystem::file_size(file), kLargestAnalyticsFile + 2 * filler.size());
}

// The body that the server sends, and the value that the game then reads.
class RemoteValues : public testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(RemoteValues, ArriveLaterOrLeaveTheDefault) {
  WebServer server;
  server.Serve("/config", GetParam().first);
  ServiceSettings::Get().remote_config_source = server.Url("/config");
  bool updated = false;
  RemoteConfig::Update({Owner::RunLong(), [&updated] { updated = true; }});
  EXPECT_FALSE(updated);
  while (!updated) RunFrames();
  EXPECT_EQ(RemoteConfig::GetInt("rate", -1), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(, RemoteValues, testing::Values(std::pair(R"({"rate":7})", 7), std::pair("<html>", -1)));

}  // namespace
